#include "bom/table_editor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/cp932.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/stored_flag.h"
#include "bom/table_print.h"
#include "bom/table_window.h"
#include "output/printer_setup.h"
#include "platform/captioned.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/printer.h"
#include "platform/ui.h"
#include "solid/solid_spline.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr std::int32_t kWakuBackColor = 0xFFA0FF;  // cells inside a print frame
constexpr int kStatusBarPixels = 22;

// The fixed header row's and the data cells' alignments: centred, and left centred vertically.
constexpr int kAlignCentre = 4;
constexpr int kAlignLeftCentre = 1;

int whole(double v) { return static_cast<int>(RoundHalfEven(v)); }

TableCells empty_cells(int rows) {
  return TableCells(kHyouRetuUpper + 1, std::vector<TableCell>(static_cast<std::size_t>(rows) + 1));
}

// The grid not drawn and without scroll bars while it is filled, so that a table of hundreds of
// rows is not drawn again cell by cell; the end of the scope puts both back as they were.
class GridFill {
 public:
  explicit GridFill(Grid& g) : g_(g), bars_(g.ScrollBars()), redraw_(g.Redraw()) {
    g_.SetRedraw(false);
    g_.SetScrollBars(0);
  }
  ~GridFill() {
    g_.SetScrollBars(bars_);
    g_.SetRedraw(redraw_);
  }
  GridFill(const GridFill&) = delete;
  GridFill& operator=(const GridFill&) = delete;

 private:
  Grid& g_;
  int bars_;
  bool redraw_;
};

// Copies the cells of one grid into another of the same shape: texts, the pictures of the
// cells whose picture flag is set, column widths and row heights.
void copy_grid(const TableCells& cells, const Grid& from, Grid& to) {
  to.SetRows(from.Rows());
  to.SetCols(from.Cols());
  to.SetFontSize(from.FontSize());
  to.Move(from.Left(), from.Top(), from.Width(), from.Height());
  for (int r = 0; r < from.Rows(); ++r)
    for (int c = 0; c < from.Cols(); ++c) {
      to.SetTextMatrix(r, c, from.TextMatrix(r, c));
      if (TableCellAt(cells, c, r).ZukeiFlag == CellFlag::Yes) {
        const int kr = to.Row(), kc = to.Col();
        to.SetRow(r);
        to.SetCol(c);
        to.SetCellPicture(from.CellPictureAt(r, c));
        to.SetRow(kr);
        to.SetCol(kc);
      }
    }
  for (int c = 0; c < from.Cols(); ++c) to.SetColWidth(c, from.ColWidth(c));
  for (int r = 0; r < from.Rows(); ++r) to.SetRowHeight(r, from.RowHeight(r));
}

// Colours the data cells inside a print frame.
void frame_colours(FormEx& w) {
  Grid& g = *w.FG1;
  const int kr = g.Row(), kc = g.Col();
  for (int c = 1; c < g.Cols() && c < kHyouRetuUpper; ++c)
    for (int r = 1; r < g.Rows(); ++r)
      if (TableCellAt(w.f.HyouCell, c, r).WakuFlag == CellFlag::Yes) {
        g.SetRow(r);
        g.SetCol(c);
        g.SetCellBackColor(kWakuBackColor);
      }
  g.SetRow(kr);
  g.SetCol(kc);
}

void set_font_size(FormEx& w, float factor) {
  w.MojiBairitsu = factor;
  const double points = static_cast<double>(w.FormHaba) * static_cast<double>(factor);
  FontSpec font = w.TxtForEdit->Font();
  font.height = std::max(1, static_cast<int>(std::lround(points * 20 / TwipsPerPixelY(w))));
  w.TxtForEdit->SetFont(font);
  w.FG1->SetFontSize(points);
}

// Panel 3: the printer, its paper and the orientation.
void printer_panel(FormEx& w) {
  Printer* p = PrinterService();
  w.InsatuHoukouMoto = static_cast<std::uint8_t>(p ? p->Orientation().value_or(0) : 0);
  PrinterSetteiModosu(w.f);
  if (p) p->SetOrientation(kOrientationPortrait);
  w.Sbr->SetPanelText(3, HyouPrinterText(w));
}

std::shared_ptr<FormEx> open_window(Form1& f) {
  if (f.HyouHyoujiChuu == StoredFlag::On && f.HyouWindow) return f.HyouWindow;
  f.HyouWindow = std::make_shared<FormEx>(f);
  FormEx_Load(*f.HyouWindow);
  // The keys go to the grid from the start.
  f.HyouWindow->FG1->SetFocus();
  return f.HyouWindow;
}

}  // namespace

const TableCell& TableCellAt(const TableCells& cells, int col, int row) {
  static const TableCell kNone;
  if (col < 0 || row < 0 || col >= static_cast<int>(cells.size())) return kNone;
  const auto& column = cells[static_cast<std::size_t>(col)];
  if (row >= static_cast<int>(column.size())) return kNone;
  return column[static_cast<std::size_t>(row)];
}

TableCell& TableCellRef(TableCells& cells, int col, int row) {
  if (col < 0 || row < 0 || col >= static_cast<int>(cells.size()) ||
      row >= static_cast<int>(cells[static_cast<std::size_t>(col)].size()))
    RaiseError(kErrIndexOutOfRange);
  return cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

void ResizeTableRows(TableCells& cells, int rows) {
  cells.resize(kHyouRetuUpper + 1);
  for (auto& column : cells) column.resize(static_cast<std::size_t>(rows) + 1);
}

int TwipsPerPixelX(const FormEx& w) { return w.FG1->TwipsPerPixelX(); }
int TwipsPerPixelY(const FormEx& w) { return w.FG1->TwipsPerPixelY(); }

int ToPixelsX(const FormEx& w, double twips) {
  return static_cast<int>(std::lround(twips / TwipsPerPixelX(w)));
}
int ToPixelsY(const FormEx& w, double twips) {
  return static_cast<int>(std::lround(twips / TwipsPerPixelY(w)));
}

void SetStatus(FormEx& w, int panel, const std::string& text) { w.Sbr->SetPanelText(panel, text); }

// ---- openers

void mnuTable_Click(Form1& f) {
  f.HyouMode = kHyouModePlain;
  std::shared_ptr<FormEx> w = open_window(f);
  if (f.ui) f.ui->Show(w->form);
}

void FormExShowModal(Form1& f) {
  std::shared_ptr<FormEx> w = open_window(f);
  if (f.ui) Events::RunModal([&] { f.ui->ShowModal(w->form); });
  // A modal editor is gone when its window closes, whichever way it was closed.
  mnuExit_Click(*w);
}

void FormExShowPoints(Form1& f) {
  f.HyouMode = kHyouModePoints;
  FormExShowModal(f);
}

void FormExShowMoving(Form1& f) {
  if (f.HyouHyoujiChuu != StoredFlag::Off) return;
  f.HyouMode = kHyouModeMoving;
  std::shared_ptr<FormEx> w = open_window(f);
  if (f.ui) f.ui->Show(w->form);
}

std::string HyouCellText(Form1& f, int column, int row) {
  return TableCellAt(f.HyouCell, column, row).Moji;
}

// ---- the window

FormEx::FormEx(Form1& owner) : DialogWindow(owner, "FormEx") {
  form.SetCaption("表");
  form.StartUpPosition = 2;
  FontSpec font;
  font.name = "ＭＳ Ｐ明朝";
  font.height = 19;  // 14.25 points
  FG1 = &form.Add<Grid>("FG1");
  FG1->SetFont(font);
  FG1->BlockSelection = true;
  TxtForEdit = &form.Add<TextBox>("TxtForEdit");
  font.height = 13;  // 9.75 points
  TxtForEdit->SetFont(font);
  TxtForEdit->SetBackColor(0xC0FFFF);
  TxtForEdit->SetVisible(false);
  Sbr = &form.Add<StatusBar>("Sbr");
  Sbr->SetPanelCount(3);

  auto menu = [&](const char* name, const char* caption, Menu* parent) {
    Menu& m = AddCaptioned<Menu>(form, name, caption);
    m.SetParentMenu(parent);
    return &m;
  };
  mnuFile = menu("mnuFile", "File(&F)", nullptr);
  mnuFileOpen = menu("mnuFileOpen", "ファイルを開く(&O)", mnuFile);
  mnuFileHozon = menu("mnuFileHozon", "ファイル名をつけて保存(&H)", mnuFile);
  mnuFileUwagaki = menu("mnuFileUwagaki", "ファイルの上書き保存(&U)", mnuFile);
  mnuPset = menu("mnuPset", "プリンター設定(&S)", mnuFile);
  mnuprint = menu("mnuprint", "印刷(&P)", mnuFile);
  mnuWaku = menu("mnuWaku", "印刷枠設定", mnuFile);
  mnuWakuToru = menu("mnuWakuToru", "印刷枠削除", mnuFile);
  mnuWakuC = menu("mnuWakuC", "印刷枠リセット", mnuFile);
  mnuKasen1 = menu("mnuKasen1", "下線設定", mnuFile);
  mnuUsakujo = menu("mnuUsakujo", "下線削除", mnuFile);
  mnuExit = menu("mnuExit", "終了(&E)", mnuFile);
  mnuEdit = menu("mnuEdit", "編集(&E)", nullptr);
  mnuMojiDai = menu("mnuMojiDai", "文字の大きさ（大）", mnuEdit);
  mnuMoniM = menu("mnuMoniM", "文字の大きさ（中）", mnuEdit);
  mnuMojiS = menu("mnuMojiS", "文字の大きさ（小）", mnuEdit);
  mnuGyoRetSet = menu("mnuGyoRetSet", "行・列の設定(&S)", mnuEdit);
  mnuRetuFuyasu = menu("mnuRetuFuyasu", "列数を増やす(&R)", mnuEdit);
  mnuRetuheru = menu("mnuRetuheru", "列数を減らす(&G)", mnuEdit);
  mnusort1 = menu("mnusort1", "並べ替え(昇順)", mnuEdit);
  mnuSort2 = menu("mnuSort2", "並べ替え(降順)", mnuEdit);
  mnuClear = menu("mnuClear", "全データ消去(&C)", mnuEdit);
  mnuHyouSakusei = menu("mnuHyouSakusei", "表作成(&C)", nullptr);
  mnuZairyou = menu("mnuZairyou", "材料表(&Z)", mnuHyouSakusei);
  mnuAnime1 = menu("mnuAnime1", "動く図形", mnuHyouSakusei);
  mnuZukei = menu("mnuZukei", "図形(&D)", nullptr);
  mnuP = menu("mnuP", "図形貼付", mnuZukei);
  mnuZcopy = menu("mnuZcopy", "図形コピー", mnuZukei);
  mnuKesu = menu("mnuKesu", "図形切取", mnuZukei);
  mnuDraw = menu("mnuDraw", "フリーハンド絵描(&D)", mnuZukei);
  mnuPopup = menu("mnuPopup", "ポップアップ", nullptr);
  mnuPopup->SetVisible(false);
  mnuPP = menu("mnuPP", "図形貼付", mnuPopup);
  mnuPc = menu("mnuPc", "図形コピー", mnuPopup);
  mnupCut = menu("mnupCut", "図形切取", mnuPopup);

  mnuFileOpen->Click = [this] { mnuFileOpen_Click(*this); };
  mnuFileHozon->Click = [this] { mnuFileHozon_Click(*this); };
  mnuFileUwagaki->Click = [this] { mnuFileUwagaki_Click(*this); };
  mnuPset->Click = [this] { mnuPset_Click(*this); };
  mnuprint->Click = [this] { mnuprint_Click(*this); };
  mnuWaku->Click = [this] { HyouWakuSet(*this, -1, 0xFFA0FF); };
  mnuWakuToru->Click = [this] { HyouWakuSet(*this, 0, 0xFFFFC0); };
  mnuWakuC->Click = [this] { mnuWakuC_Click(*this); };
  mnuKasen1->Click = [this] { HyouKasenSet(*this, -1); };
  mnuUsakujo->Click = [this] { HyouKasenSet(*this, 0); };
  mnuExit->Click = [this] { mnuExit_Click(*this); };
  mnuMojiDai->Click = [this] { mnuMojiDai_Click(*this); };
  mnuMoniM->Click = [this] { mnuMoniM_Click(*this); };
  mnuMojiS->Click = [this] { mnuMojiS_Click(*this); };
  mnuGyoRetSet->Click = [this] { mnuGyoRetSet_Click(*this); };
  mnuRetuFuyasu->Click = [this] { mnuRetuFuyasu_Click(*this); };
  mnuRetuheru->Click = [this] { mnuRetuheru_Click(*this); };
  mnusort1->Click = [this] { mnusort1_Click(*this); };
  mnuSort2->Click = [this] { mnuSort2_Click(*this); };
  mnuClear->Click = [this] { mnuClear_Click(*this); };
  mnuP->Click = mnuPP->Click = [this] { ZukeiHaritsuke(*this); };
  mnuZcopy->Click = mnuPc->Click = [this] { ZukeiCopy(*this); };
  mnuKesu->Click = mnupCut->Click = [this] { ZukeiKiritori(*this); };
  mnuDraw->Click = [this] { mnuDraw_Click(*this); };
  mnuZairyou->Click = [this] { mnuZairyou_Click(*this); };
  mnuAnime1->Click = [this] { mnuAnime1_Click(*this); };

  FG1->KeyPress = [this](int& k) { FG1_KeyPress(*this, k); };
  FG1->KeyDown = [this](int& k, int shift) { FG1_KeyDown(*this, k, shift); };
  FG1->EnterCell = [this] { FG1_EnterCell(*this); };
  FG1->Scroll = [this] { FG1_Scroll(*this); };
  FG1->MouseDown = [this](int button, int, float, float) { FG1_MouseDown(*this, button); };
  FG1->MouseUp = [this](int button, int, float, float) { FG1_MouseUp(*this, button); };
  TxtForEdit->KeyDown = [this](int& k, int shift) { TxtForEdit_KeyDown(*this, k, shift); };
  TxtForEdit->KeyPress = [this](int& k) { TxtForEdit_KeyPress(*this, k); };
  TxtForEdit->LostFocus = [this] { TxtForEdit_LostFocus(*this); };
  form.Unload = [this] { FormEx_Unload(*this); };
}

void FormEx_Load(FormEx& w) {
  Form1& f = w.f;
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    // 1. The window from the screen, in twips.
    const ScreenMetrics s = f.ui ? f.ui->Screen() : ScreenMetrics{};
    w.FG1->SetTwipsPerPixel(s.twips_per_pixel_x, s.twips_per_pixel_y);
    w.FG2.SetTwipsPerPixel(s.twips_per_pixel_x, s.twips_per_pixel_y);
    w.WidthTwips = 0.995 * s.width * s.twips_per_pixel_x;
    w.HeightTwips = 0.95 * s.height * s.twips_per_pixel_y;
    w.FormHaba = whole(w.WidthTwips);
    f.HyouGyouSu = 5;
    f.HyouRetuSu = 5;
    w.MojiBairitsu = 0.0006f;
    // 2. The grid and the edit box.
    w.TxtForEdit->SetVisible(false);
    w.FG1->SetRows(11);
    w.FG1->SetCols(6);
    w.FG1->SetRow(1);
    w.FG1->SetCol(1);
    set_font_size(w, w.MojiBairitsu);
    const int grid_height = ToPixelsY(w, 0.91 * w.HeightTwips);
    w.FG1->Move(0, 0, ToPixelsX(w, 0.9 * w.FormHaba), grid_height);
    w.form.Move(0, 0, ToPixelsX(w, w.WidthTwips),
                std::max(1, ToPixelsY(w, w.HeightTwips) - s.caption_height));
    w.Sbr->Move(0, std::max(grid_height, w.form.Height() - kStatusBarPixels), w.form.Width(),
                kStatusBarPixels);
    // 3. and 4. The empty table and the first snapshot.
    f.HyouGenGyou = 1;
    f.HyouGenRetu = 1;
    HyouShokika(w);
    HyouBackup(w);
    // 5. The moving-figure table.
    if (f.HyouMode == kHyouModeMoving) {
      mnuMoniM_Click(w);
      UgokuHyouSettei(w, kHyouShuruiMoving);
    }
    // 6. The printer in portrait.
    printer_panel(w);
    // 7. The layouts of the tables the openers asked for.
    if (f.HyouMode == kHyouModeFrame) WakuHyouSettei(w);
    if (f.HyouMode == kHyouModePoints) KyokuMenHyouSettei(w);
    // 8.
    f.HyouHyoujiChuu = StoredFlag::On;
  });
}

void FormEx_Unload(FormEx& w) {
  Form1& f = w.f;
  if (f.HyouHyoujiChuu != StoredFlag::On) return;                    // not loaded: nothing to hand over
  if (w.TxtForEdit->Visible()) TxtForEdit_LostFocus(w);  // an open edit counts
  if (f.HyouMode == kHyouModeFrame) WakuHyouOkuri(w);
  if (f.HyouMode == kHyouModePoints) KyokuMenTenSet(w);
  if (Printer* p = PrinterService(); p && w.InsatuHoukouMoto != 0)
    p->SetOrientation(w.InsatuHoukouMoto);
  f.HyouHyoujiChuu = 0;
}

void mnuExit_Click(FormEx& w) {
  if (w.form.Visible()) w.form.RequestClose(1);
  else FormEx_Unload(w);
  if (w.f.ui) w.f.ui->Unload(w.form);
}

void mnuMojiDai_Click(FormEx& w) { set_font_size(w, 0.0008f); }
void mnuMoniM_Click(FormEx& w) { set_font_size(w, 0.0006f); }
void mnuMojiS_Click(FormEx& w) { set_font_size(w, 0.00045f); }

// ---- the cells and the grid

void HyouShokika(FormEx& w) {
  Form1& f = w.f;
  f.HyouCell = empty_cells(f.HyouGyouSu);
  f.HyouCellBackup = empty_cells(f.HyouGyouSu);
  for (int c = 1; c <= f.HyouRetuSu && c < kHyouRetuUpper; ++c) f.HyouCell[c][0].Haba = 1000;
  for (int r = 1; r <= f.HyouGyouSu; ++r) f.HyouCell[0][static_cast<std::size_t>(r)].Takasa = 400;
  GridSettei(w, f.HyouGyouSu, f.HyouRetuSu);
}

void GridSettei(FormEx& w, int rows, int cols) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  const int keep_row = f.HyouGenGyou, keep_col = f.HyouGenRetu;
  g.SetCols(cols + 1);
  g.SetRows(rows + 1);
  for (int c = 1; c <= cols; ++c) {
    g.SetRow(0);
    g.SetCol(c);
    g.SetCellAlignment(kAlignCentre);
  }
  g.SetColWidth(0, whole(w.FormHaba * 0.03));
  g.SetRowHeight(0, 300);
  const std::uint8_t kind = TableCellAt(f.HyouCell, 0, 0).HyouShurui;
  const bool named =
      kind == kHyouShuruiMaterials || kind == kHyouShuruiFrame || kind >= kHyouShuruiMoving;
  for (int c = 1; c <= cols && c < kHyouRetuUpper; ++c) {
    g.SetColWidth(c, TableCellAt(f.HyouCell, c, 0).Haba);
    g.SetTextMatrix(0, c, named ? TableCellAt(f.HyouCell, c, 0).Moji : std::to_string(c));
  }
  g.SetRow(keep_row);
  g.SetCol(keep_col);
  f.HyouGenGyou = keep_row;
  f.HyouGenRetu = keep_col;
  GyouMidashiSettei(w);
}

void GyouMidashiSettei(FormEx& w) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  {
    GridFill fill(g);
    const bool points = TableCellAt(f.HyouCell, 0, 0).HyouShurui == kHyouShuruiPoints;
    for (int r = 1; r < g.Rows(); ++r) {
      g.SetRowHeight(r, TableCellAt(f.HyouCell, 0, r).Takasa);
      g.SetTextMatrix(r, 0, points ? TableCellAt(f.HyouCell, 0, r).Moji : std::to_string(r));
    }
    f.HyouGyouSu = g.Rows() - 1;
    // Every cell left and centred vertically, but the header row keeps its centring.
    const int keep_row = g.Row(), keep_col = g.Col();
    for (int c = 0; c < g.Cols(); ++c)
      for (int r = 1; r < g.Rows(); ++r) {
        g.SetRow(r);
        g.SetCol(c);
        g.SetCellAlignment(kAlignLeftCentre);
      }
    g.SetRow(keep_row);
    g.SetCol(keep_col);
  }
}

void GridToCell(FormEx& w) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  // The arrays always hold the grid's rows (they may hold more, kept by a removal at the end).
  if (f.HyouCell.empty() || static_cast<int>(f.HyouCell[0].size()) < g.Rows())
    ResizeTableRows(f.HyouCell, g.Rows() - 1);
  for (int c = 1; c < g.Cols() && c < kHyouRetuUpper; ++c) {
    f.HyouCell[c][0].Haba = g.ColWidth(c);
    for (int r = 1; r < g.Rows(); ++r) {
      f.HyouCell[0][static_cast<std::size_t>(r)].Takasa = g.RowHeight(r);
      f.HyouCell[c][static_cast<std::size_t>(r)].Moji = g.TextMatrix(r, c);
    }
  }
}

void CellToGrid(FormEx& w) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  const int keep_row = g.Row(), keep_col = g.Col();
  GridFill fill(g);
  GridSettei(w, f.HyouGyouSu, f.HyouRetuSu);
  {
    const std::uint8_t kind = TableCellAt(f.HyouCell, 0, 0).HyouShurui;
    for (int r = 1; r <= f.HyouGyouSu; ++r) {
      g.SetRowHeight(r, TableCellAt(f.HyouCell, 0, r).Takasa);
      for (int c = 1; c <= f.HyouRetuSu && c < kHyouRetuUpper; ++c) {
        g.SetTextMatrix(r, c, TableCellAt(f.HyouCell, c, r).Moji);
        g.SetColWidth(c, TableCellAt(f.HyouCell, c, 0).Haba);
        // A cell without its picture flag never keeps a picture.
        if (TableCellAt(f.HyouCell, c, r).ZukeiFlag != CellFlag::Yes &&
            !g.CellPictureAt(r, c).empty()) {
          g.SetRow(r);
          g.SetCol(c);
          g.SetCellPicture(Image());
        }
      }
    }
    if (kind == kHyouShuruiMoving) {
      g.SetTextMatrix(0, 0, TableCellAt(f.HyouCell, 0, 0).Moji + "F");
      for (int r = 1; r <= f.HyouGyouSu; ++r) g.SetTextMatrix(r, 0, std::to_string((r - 1) / 10));
    }
    HyouHabaAwase(w, static_cast<std::int16_t>(f.HyouRetuSu));
    frame_colours(w);
    g.SetRow(std::min(keep_row, g.Rows() - 1));
    g.SetCol(std::min(keep_col, g.Cols() - 1));
    f.HyouGenGyou = g.Row();
    f.HyouGenRetu = g.Col();
  }
}

void HyouHabaAwase(FormEx& w, std::int16_t n) {
  double s = 0;
  for (int c = 1; c <= n && c < kHyouRetuUpper; ++c) s += TableCellAt(w.f.HyouCell, c, 0).Haba;
  Grid& g = *w.FG1;
  const double grid_width = g.Left() * TwipsPerPixelX(w) + s + g.ColWidth(0) + 350;
  g.SetWidth(ToPixelsX(w, grid_width));
  w.WidthTwips = grid_width + 300;
  w.form.Move(w.form.Left(), w.form.Top(), ToPixelsX(w, w.WidthTwips), w.form.Height());
  w.Sbr->Move(0, w.Sbr->Top(), w.form.Width(), w.Sbr->Height());
}

void HyouBackup(FormEx& w) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  const int keep_row = g.Row(), keep_col = g.Col();
  f.HyouGyouSuBackup = f.HyouGyouSu;
  f.HyouRetuSuBackup = f.HyouRetuSu;
  f.HyouGenGyouBackup = f.HyouGenGyou;
  f.HyouGenRetuBackup = f.HyouGenRetu;
  f.HyouCellBackup = f.HyouCell;
  {
    GridFill fill(g);
    copy_grid(f.HyouCell, g, w.FG2);
  }
  g.SetRow(keep_row);
  g.SetCol(keep_col);
}

void HyouModosu(FormEx& w) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  f.HyouGyouSu = f.HyouGyouSuBackup;
  f.HyouRetuSu = f.HyouRetuSuBackup;
  f.HyouGenGyou = f.HyouGenGyouBackup;
  f.HyouGenRetu = f.HyouGenRetuBackup;
  {
    GridFill fill(g);
    g.Clear();
    f.HyouCell = f.HyouCellBackup;
    const int left = g.Left(), top = g.Top();
    copy_grid(f.HyouCell, w.FG2, g);
    g.Move(left, top, w.FG2.Width(), w.FG2.Height());
    // The header row keeps its centring, every other cell is left and centred vertically.
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) {
        g.SetRow(r);
        g.SetCol(c);
        g.SetCellAlignment(r == 0 && c > 0 ? kAlignCentre : kAlignLeftCentre);
      }
    frame_colours(w);
    // The restored current cell is selected again, so that the next key acts where the
    // table says the user was.
    g.SetRow(std::clamp(f.HyouGenGyou, 1, std::max(1, g.Rows() - 1)));
    g.SetCol(std::clamp(f.HyouGenRetu, 1, std::max(1, g.Cols() - 1)));
  }
  GridToCell(w);
}

void RetuHabaJidou(FormEx& w, int col) {
  Grid& g = *w.FG1;
  if (col < 1 || col >= g.Cols()) return;
  int n = 0;
  for (int r = 1; r < g.Rows(); ++r) n = std::max(n, Cp932ByteLength(g.TextMatrix(r, col)));
  if (n == 0) return;
  HyouBackup(w);
  const float width =
      static_cast<float>(w.FormHaba) * w.MojiBairitsu * 160.0f / 13.0f * static_cast<float>(n);
  g.SetColWidth(col, whole(width));
  GridToCell(w);
}

void KyokuMenTenSet(FormEx& w) {
  Form1& f = w.f;
  Block3DRecord& b = f.Block3DTable[kSplineSectionsBlock];
  b = f.Block3DTable[kBlankBlock];
  b.Chouten[0].X = static_cast<float>(LeadingNumber(BoxText(f.Textx)));
  b.Chouten[0].Y = static_cast<float>(LeadingNumber(BoxText(f.Texty)));
  const int points = whole(b.Chouten[0].Y);
  for (int k = 1; k <= b.Chouten[0].X; ++k)
    for (int d = 1; d <= points; ++d) {
      const long long v = d + static_cast<long long>(kSplineSectionPitch) * (k - 1);
      if (v > kChoutenUpper) RaiseError(kErrIndexOutOfRange);
      Block3DPoint& p = b.Chouten[v];
      p.X = static_cast<float>(LeadingNumber(TableCellAt(f.HyouCell, d, 3 * k - 2).Moji));
      p.Y = static_cast<float>(LeadingNumber(TableCellAt(f.HyouCell, d, 3 * k - 1).Moji));
      p.Z = static_cast<float>(LeadingNumber(TableCellAt(f.HyouCell, d, 3 * k).Moji));
    }
}

void WakuHyouOkuri(FormEx& w) {
  Form1& f = w.f;
  int last = 0;
  for (int r = 1; r <= f.HyouGyouSu; ++r)
    if (!TableCellAt(f.HyouCell, 5, r).Moji.empty()) last = r;
  f.BuhinHyouKazu = last;
  f.BuhinHyou.assign(static_cast<std::size_t>(last) + 1, BuhinHyouRecord{});
  for (int i = 0; i < last; ++i) {
    BuhinHyouRecord& e = f.BuhinHyou[static_cast<std::size_t>(i)];
    const int r = i + 1;
    e.Fugou = TableCellAt(f.HyouCell, 4, r).Moji;
    e.Hinmei = TableCellAt(f.HyouCell, 5, r).Moji;
    e.Zaishitsu = TableCellAt(f.HyouCell, 6, r).Moji;
    e.Kosuu = TableCellAt(f.HyouCell, 7, r).Moji;
    e.Tekiyou = TableCellAt(f.HyouCell, 8, r).Moji;
  }
  f.HyoudaiZuban = TableCellAt(f.HyouCell, 3, 1).Moji;
  f.HyoudaiMeishou1 = TableCellAt(f.HyouCell, 1, 1).Moji;
  f.HyoudaiKaisha1 = TableCellAt(f.HyouCell, 2, 1).Moji;
  f.HyoudaiMeishou2 = TableCellAt(f.HyouCell, 1, 2).Moji;
  f.HyoudaiKaisha2 = TableCellAt(f.HyouCell, 2, 2).Moji;
}

}  // namespace vn
