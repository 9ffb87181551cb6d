// The DXF preview of the open dialog: a light reader of its own that draws the LINE, CIRCLE,
// ARC, POINT and TEXT entities of a DXF file into a preview box, in the extents the file's
// header gives, each in the colour the open gives it (its layer's colour from the LAYER table,
// then its own colour number). It expands no blocks, and it never touches the drawing, the
// undo history or the view of the canvas.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vn {

class Surface;

// The most of a file the preview looks at: its header and the entities a box of a few hundred
// pixels can show come first. A larger file is shown from its beginning up to here, and the box
// says that it shows only a part.
inline constexpr std::size_t kDxfPreviewJougen = 32u << 20;
// The tallest text the previews (this one and the drawing-file preview, both 300 pixels across
// the view) draw, in pixels: ten times the box's width. No glyph of a taller one could be seen
// in the box, and a font of that many pixels is not made for it.
inline constexpr int kPreviewTextPixelsMax = 3000;

// The note the box then shows at its bottom left.
inline constexpr const char* kDxfPreviewIchibu =
    "大きなファイルのため先頭の一部だけを表示しています";

// Draws the DXF file `path` into `pic` (the 320 x 240 preview box), without clearing it first.
// The file is mapped, not copied, and read no further than kDxfPreviewJougen.
// A file that cannot be read draws nothing; a damaged one draws what comes before the damage,
// and so does one that another program cuts short while it is drawn (past the cut the mapping
// reads as zeros, which the preview takes for damage).
void PicDxfYomikomi(Surface& pic, const std::string& path);
// The same for the file's bytes.
void PicDxfYomikomiText(Surface& pic, std::string_view data);

}  // namespace vn
