// Previews of files in the open dialog's preview box (Picture2, 320 × 240 pixels): drawing and
// part files are drawn here, DXF files by the DXF preview and NC programs by the NC preview. A
// preview draws only into the box: it reads the file given and never changes the drawing, its
// view, the cutting path or the solids (a previewed solid is drawn through the work block, which
// is given back as it was).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/slots.h"

namespace vn {

struct Form1;
class PictureBox;
class Surface;
struct FileDialogRequest;

// The preview's view: centre, width and height (GamenHi times the width) in drawing units.
struct PreviewView {
  double PicCX = 0, PicCY = 0, PicHaba = 0, PicTakasa = 0;
};

// The view of the box for the extents given: centred, 1.2 times the larger side at the screen's
// proportions (GamenHi). Extents with no size keep the old width (only the centre moves); a
// centre beyond ±1,000,000 (or no number) leaves the whole view and the box's scale as they were.
void PicScaleSet(const Form1& f, PreviewView& v, PictureBox& box, double xmax, double ymax,
                 double xmin, double ymin);

// Draws the bytes of a drawing or part file into the box (the box is not cleared); a solid shows
// its three projections in its colour. A record cut short ends the drawing there.
void PicIowYomikomi(Form1& f, PreviewView& v, PictureBox& box, std::string_view bytes);

// Draws the file `path` into the box by the last three characters of its name (lower case):
// "dxf", ending in "nc", "iow" or "bhn"; a "bmp" becomes the box's picture; any other file
// draws nothing. Errors are swallowed.
void FileOpenPic(Form1& f, PictureBox& box, const std::string& path);

// Hands the open dialog the preview box Picture2 and the preview of the selected file (nothing
// when the main window has no preview box). The box is cleared first.
void AttachOpenPreview(Form1& f, FileDialogRequest& req);

// The view of the last preview (for checks).
const PreviewView& LastPreviewView();

// One line of the view into the box's surface, in the colour and line style (0 solid, 1 dashed,
// 2 dotted) given; nothing while the view has no width.
void PicSenPrint(const PreviewView& v, Surface& sf, double x1, double y1, double x2, double y2,
                 std::int32_t colour, int senshu);
// One arc or circle of the view, counter-clockwise from start to end (degrees, thousandths,
// whole turns off; an end of 0 is 360; start 0 and end 360 a full circle): nothing for a radius
// not above 0 or above 1,000,000, or for a start and end that agree within 0.000001.
void PicEnPrint(const PreviewView& v, Surface& sf, double cx, double cy, double r, double start,
                double end, std::int32_t colour, int senshu);

// The preview's extents: those of the program's origin, rapid moves and cut sections, starting
// from -500 .. 500 on both axes.
struct NcPreviewExtents {
  double HaniXmax = -500, HaniXmin = 500, HaniYmax = -500, HaniYmin = 500;
};
// The extents of the program in `lines`.
NcPreviewExtents NcFilePicHani(const Slots<std::string>& lines, std::int32_t count);
// Draws the program in `lines` into the box in the view set (Mitsubishi words only): rapid moves
// white dashed, cut sections yellow (outer) or green, marking magenta, sub-programs green with
// their rapid moves red.
void NcFilePicPrint(const PreviewView& v, PictureBox& box, const Slots<std::string>& lines,
                    std::int32_t count);
// The NC program preview of a file's text: read into lines of its own, extents, scale, drawing.
// It changes nothing outside the box and `v` (the cutting path and the NC lines of the main
// window stay as they are); a failure ends the step it happens in.
void NcFilePreview(const Form1& f, PreviewView& v, PictureBox& box, const std::string& text);

}  // namespace vn
