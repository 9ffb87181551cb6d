// The text turned into line strokes, which the text commands call; not built yet (see
// PENDING.md).
#pragma once

namespace vn {

struct Form1;

// The text of TextMoji as line strokes at the current origin; does nothing yet.
void MojiSenka(Form1& f);

}  // namespace vn
