// The Help menu: the help file in the program folder, opened at its keyword index.
#pragma once

namespace vn {

struct Form1;

// The message for a help file that is not there, followed by its path.
inline constexpr const char* kHelpMissing = "ヘルプファイルが見つかりません: ";

void mnuhelp_Click(Form1& f);

}  // namespace vn
