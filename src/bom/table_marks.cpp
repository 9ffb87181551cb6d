// The marks that shape a printed table: print frames and underlines on the selected block, and
// the reset of every frame.
#include <algorithm>
#include <functional>

#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr std::int32_t kUnframedBackColor = 0xFFFFC0;

// Runs `mark` on every cell of the selected block with the cell current in the grid, then
// forgets the block: the next command needs a new selection.
void mark_block(FormEx& w, const std::function<void(Grid&, TableCell&)>& mark) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  HyouBackup(w);
  const bool visible = g.Visible();
  const int bars = g.ScrollBars();
  g.SetVisible(false);
  g.SetScrollBars(0);
  const int kr = g.Row(), kc = g.Col();
  if (w.SentakRetu1 > 0 && w.SentakGyou1 > 0) {
    for (int c = w.SentakRetu1; c <= std::min(w.SentakRetu2, g.Cols() - 1); ++c)
      for (int r = w.SentakGyou1; r <= std::min(w.SentakGyou2, g.Rows() - 1); ++r) {
        g.SetRow(r);
        g.SetCol(c);
        mark(g, TableCellRef(f.HyouCell, c, r));
      }
  }
  g.SetRow(kr);
  g.SetCol(kc);
  w.SentakRetu1 = 0;
  w.SentakGyou1 = 0;
  g.SetScrollBars(bars);
  g.SetVisible(visible);
}

}  // namespace

void HyouWakuSet(FormEx& w, std::int16_t flag, std::int32_t color) {
  mark_block(w, [&](Grid& g, TableCell& cell) {
    g.SetCellBackColor(color);
    cell.WakuFlag = flag;
  });
}

void HyouKasenSet(FormEx& w, std::int16_t flag) {
  mark_block(w, [&](Grid& g, TableCell& cell) {
    g.SetCellFontUnderline(flag != 0);
    cell.KasenFlag = flag;
  });
}

void mnuWakuC_Click(FormEx& w) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  HyouBackup(w);
  const int kr = g.Row(), kc = g.Col();
  for (int c = 1; c < g.Cols() && c < kHyouRetuUpper; ++c)
    for (int r = 1; r < g.Rows(); ++r) {
      g.SetRow(r);
      g.SetCol(c);
      g.SetCellBackColor(kUnframedBackColor);
      TableCellRef(f.HyouCell, c, r).WakuFlag = CellFlag::No;
    }
  g.SetRow(kr);
  g.SetCol(kc);
}

}  // namespace vn
