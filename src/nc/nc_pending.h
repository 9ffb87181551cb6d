// NC services the file commands call that are not built yet (see PENDING.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vn {

struct Form1;

// The number of path elements handed to the NC writers (NcPathKazu); 0 yet.
std::int32_t NcPathKazuOf(Form1& f);
// The NC program name (NcNamae); "" yet.
std::string NcNamaeOf(Form1& f);
// Builds the NC program with the writer of the selected machine NcKishu and returns its lines
// (NcGyou); empty yet.
std::vector<std::string> NcProgramBuild(Form1& f);
// Reads an NC program (the file's text) and draws it by the dialect of NcKishu; raises error 5
// until the NC readers are built.
void NcFileRead(Form1& f, const std::string& text);

}  // namespace vn
