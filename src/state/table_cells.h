// The table editor's cells and counters, shared with the main window: the moving-figure replay
// reads the cells, and the editor's closing hands the title block and the 3D points over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vn {

// A table cell's text is underlined (KasenFlag).
namespace KasenFlag {
enum : std::int16_t { Plain = 0, Underlined = -1 };
static_assert(Plain == 0 && Underlined == -1);
}  // namespace KasenFlag

struct FormEx;

// One cell. Haba is used in row 0 (the width of its column), Takasa in column 0 (the height of
// its row), HyouShurui in cell (0, 0) only (the table kind). Flags are -1 for true, 0 for false.
namespace CellFlag {
enum : std::int16_t { No = 0, Yes = -1 };
static_assert(No == 0 && Yes == -1);
}  // namespace CellFlag

struct TableCell {
  std::string Moji;
  std::int32_t Haba = 0;
  std::int32_t Takasa = 0;
  std::int32_t Yobi = 0;
  std::int16_t ZukeiFlag = 0;  // the grid cell carries a picture
  std::uint8_t HyouShurui = 0;
  std::int16_t WakuFlag = 0;   // inside a print frame
  std::int16_t KasenFlag = 0;  // underlined
  bool operator==(const TableCell&) const = default;
};

// Columns 0..21: 0 the header column, 1..20 the data columns, 21 the count cell of a table file.
inline constexpr int kHyouRetuUpper = 21;
inline constexpr int kHyouDataRetuMax = 20;

// The cells by column, then row: [0..21][0..HyouGyouSu].
using TableCells = std::vector<std::vector<TableCell>>;

// The table kinds of cell (0, 0).
inline constexpr std::uint8_t kHyouShuruiPlain = 0;
inline constexpr std::uint8_t kHyouShuruiMaterials = 1;
inline constexpr std::uint8_t kHyouShuruiFrame = 2;
inline constexpr std::uint8_t kHyouShuruiPoints = 3;
inline constexpr std::uint8_t kHyouShuruiMoving = 11;

// How the editor was opened (HyouMode): each opener sets its own, so that a table is laid out
// and handed over only for the opener that asked for it.
inline constexpr std::uint8_t kHyouModePlain = 0;
inline constexpr std::uint8_t kHyouModeFrame = 2;
inline constexpr std::uint8_t kHyouModePoints = 3;
inline constexpr std::uint8_t kHyouModeMoving = 11;

struct TableEditorState {
  TableCells HyouCell;
  TableCells HyouCellBackup;  // the one undo snapshot
  std::int32_t HyouGyouSu = 0, HyouRetuSu = 0;    // data rows and columns
  std::int32_t HyouGenGyou = 0, HyouGenRetu = 0;  // the current cell as last recorded
  std::int32_t HyouGyouSuBackup = 0, HyouRetuSuBackup = 0;
  std::int32_t HyouGenGyouBackup = 0, HyouGenRetuBackup = 0;
  std::int16_t HyouHyoujiChuu = 0;  // -1 while the editor is loaded
  // The editor window, kept while loaded and until the next opening makes a new one.
  std::shared_ptr<FormEx> HyouWindow;
};

}  // namespace vn
