// The bill of materials written into a worksheet, page by page in one of two styles: a header
// block on every page, one row per part with an empty row where the part number's first or
// second piece changes, the outline of each plate part as a picture in its row when asked for,
// the steel and parts lists on pages of their own when asked for, and a page number on every
// page. The page's printed form is handed to the sheet first.
#pragma once

#include <cstdint>
#include <string>

namespace vn {

struct Form1;
class WorkbookSheet;

// Page length, the first data row's offset and the figure column of a style (1 ベルカ式, any
// other ソラン式).
struct ZaiHyouSiki {
  int page_rows;
  int data_offset;
  int figure_column;
  bool berka;
};
ZaiHyouSiki ZaiHyouSikiOf(std::uint8_t style);

// Writes the sorted records 1..NestPartKazu and, when ZaiListSakusei is -1, the lists (built
// here) into the sheet. Returns the summary for the prompt box: the name, the last page number
// and the part count, and on further lines whatever the lists had to leave out.
std::string ZaiHyouKakikomi(Form1& f, WorkbookSheet& sheet, std::uint8_t style);

}  // namespace vn
