// The bill of materials as a workbook file: the printed form of each style's page, the outline
// pictures of the plate parts, and the run that asks for the file, writes it and hands it to the
// desktop.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "platform/workbook.h"

namespace vn {

struct Form1;

// The form every page of a style carries (1 ベルカ式, any other ソラン式): captions of the header
// and of the columns, the boxes of the part rows, the widths and heights.
PageForm ZaiHyouPageForm(std::uint8_t style);

// The outline of part column `column` (normalised: top left at the origin, width and height in
// the head element) drawn black on white into a picture of width × height pixels: scaled to fill
// the width or the height less one pixel, whichever comes first, vertical distances at 0.9 of
// the horizontal scale, a point within half a pixel of the last drawn one passed over. An outline
// without width or height takes its scale from the other; one without either draws nothing.
Image ZaiZukeiGazou(const Form1& f, long long column, int width, int height);

// The run of one style's writer: the file is asked for ("材料表.xlsx" in the drawing's folder),
// the workbook written anew into it through a temporary file, the summary put into the prompt
// box and the file handed to the desktop. A run-time error shows the box with `tag` and leaves
// any old file and the prompt box as they were. Cancelling the file dialog writes nothing, but
// still builds the lists the bill would print, so that the cutting plan follows the drawing.
void ZaiHyouSakusei(Form1& f, std::uint8_t style, const std::string& tag);

}  // namespace vn
