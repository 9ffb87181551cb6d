// The catalogue windows that are one table of standard sizes: equal and unequal angles, H
// sections, I beams, channels, steel pipes and elbows. A click on a row (a cell of the pipes and
// elbows) copies its dimensions into SteelSection and closes the window; the close box closes it
// without a choice.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/twips_layout.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;
struct GridCatalogue;

// One showing of a catalogue window: loaded afresh each time, its table written into the grid.
struct CatalogueGridWindow : DialogWindow {
  CatalogueGridWindow(Form1& owner, const GridCatalogue& catalogue);
  const GridCatalogue& catalogue;
  Grid* MSFlexGrid1 = nullptr;
  // The window's outer size and the grid's size in twips, as loading worked them out.
  double WidthTwips = 0, HeightTwips = 0;
  double GridWidthTwips = 0, GridHeightTwips = 0;
  // A row was clicked before the window went.
  bool Chosen = false;
};

// The tables of the windows (catalogue_grids.cpp), and each window as one over its table. The
// steel pipes and the elbows choose a single cell: a pipe's wall thickness in one series, an
// elbow's kind by its column and its bend radius.
extern const GridCatalogue kFormAngl, kFormAngl2, kFormH, kFormI, kFormC, kFormPipe, kFormElbo;
template <const GridCatalogue& kCatalogue>
struct CatalogueWindow : CatalogueGridWindow {
  explicit CatalogueWindow(Form1& owner) : CatalogueGridWindow(owner, kCatalogue) {}
};
using FormAngl = CatalogueWindow<kFormAngl>;
using FormAngl2 = CatalogueWindow<kFormAngl2>;
using FormH = CatalogueWindow<kFormH>;
using FormI = CatalogueWindow<kFormI>;
using FormC = CatalogueWindow<kFormC>;
using FormPipe = CatalogueWindow<kFormPipe>;
using FormElbo = CatalogueWindow<kFormElbo>;

// Builds the grid: its font from the screen, the header centred where the window does so, the
// table's texts, the window and grid sizes.
void Form_Load(CatalogueGridWindow& w);
// The grid's click: the current row's dimensions (or the pipe's or elbow's current cell) into
// SteelSection, then the window goes. A pipe or elbow cell without a value is refused with a
// message and the window stays.
void MSFlexGrid1_Click(CatalogueGridWindow& w);
// Loads the window, shows it modally and unloads it; true when a row was chosen.
bool CatalogueGridShowModal(CatalogueGridWindow& w);

bool FormAnglShowModal(Form1& f);
bool FormAngl2ShowModal(Form1& f);
bool FormHShowModal(Form1& f);
bool FormIShowModal(Form1& f);
bool FormCShowModal(Form1& f);

// The number a catalogue cell's text begins with (blanks first skipped), 0 when none.
float CellNumber(const std::string& text);

// The cells of a table row written with commas between them.
std::vector<std::string> split_cells(const std::string& row);

}  // namespace vn
