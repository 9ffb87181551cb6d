// Pictures in the table's cells: paste from the clipboard, copy and cut, and the sketch pad
// "お絵描き" whose drawing is pasted into the current cell.
#include <algorithm>
#include <cmath>

#include "base/color.h"
#include "base/numeric.h"
#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "platform/captioned.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr std::int32_t kScratchBack = 0xFFFFFF;  // the window colour behind a pasted bitmap

Image blank_image(int width, int height, std::int32_t color) {
  Image im;
  im.width = std::max(width, 0);
  im.height = std::max(height, 0);
  im.pixels.assign(static_cast<std::size_t>(im.width) * static_cast<std::size_t>(im.height), color);
  return im;
}

// Draws `src` into `dst` with its top-left corner at the origin; what does not fit is cut.
void blit(const Image& src, Image& dst) {
  for (int y = 0; y < std::min(src.height, dst.height); ++y)
    for (int x = 0; x < std::min(src.width, dst.width); ++x)
      dst.pixels[static_cast<std::size_t>(y) * dst.width + x] = src.at(x, y);
}

// Shrinks `src` into the top-left w × h pixels of `dst`. Each target pixel keeps what all the
// source pixels it covers have in common (their bitwise and), so that thin black strokes on
// white survive the reduction.
void shrink_into(const Image& src, Image& dst, int w, int h) {
  if (src.empty() || w <= 0 || h <= 0) return;
  for (int y = 0; y < std::min(h, dst.height); ++y) {
    const int y0 = static_cast<int>(static_cast<long long>(y) * src.height / h);
    const int y1 =
        std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * src.height / h));
    for (int x = 0; x < std::min(w, dst.width); ++x) {
      const int x0 = static_cast<int>(static_cast<long long>(x) * src.width / w);
      const int x1 =
          std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * src.width / w));
      std::int32_t v = 0xFFFFFF;
      for (int sy = y0; sy < std::min(y1, src.height); ++sy)
        for (int sx = x0; sx < std::min(x1, src.width); ++sx) v &= src.at(sx, sy);
      dst.pixels[static_cast<std::size_t>(y) * dst.width + x] = v;
    }
  }
}

// Puts a bitmap into the current cell: the cell grows to the bitmap's size in twips and its
// picture is the bitmap on the scratch background, the cell's size.
void paste_image(FormEx& w, const Image& bitmap) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  const int row = g.Row(), col = g.Col();
  const double pw = static_cast<double>(bitmap.width) * TwipsPerPixelX(w);
  const double ph = RoundHalfEven(static_cast<double>(bitmap.height) * TwipsPerPixelY(w));
  // A bitmap that fits the cell's pixels keeps the cell: one of the cell's own size (the
  // sketch pad's result) leaves it as it was.
  const double cw = bitmap.width > ToPixelsX(w, g.ColWidth(col)) ? pw : g.ColWidth(col);
  const double chh = bitmap.height > ToPixelsY(w, g.RowHeight(row)) ? ph : g.RowHeight(row);
  const int cw_twips = static_cast<int>(RoundHalfEven(cw));
  const int ch_twips = static_cast<int>(chh);
  TableCellRef(f.HyouCell, col, 0).Haba = cw_twips;
  TableCellRef(f.HyouCell, 0, row).Takasa = ch_twips;
  g.SetColWidth(col, cw_twips);
  g.SetRowHeight(row, ch_twips);
  Image scratch = blank_image(ToPixelsX(w, cw_twips), ToPixelsY(w, ch_twips), kScratchBack);
  blit(bitmap, scratch);
  g.SetCellPicture(scratch);
  TableCellRef(f.HyouCell, col, row).ZukeiFlag = CellFlag::Yes;
}

}  // namespace

void ZukeiCopy(FormEx& w) {
  Ui* ui = w.f.ui;
  if (ui == nullptr) return;
  ui->ClearClipboard();
  Grid& g = *w.FG1;
  if (TableCellAt(w.f.HyouCell, g.Col(), g.Row()).ZukeiFlag == CellFlag::Yes &&
      !g.CellPicture().empty())
    ui->SetClipboardImage(g.CellPicture());
}

void ZukeiKiritori(FormEx& w) {
  HyouBackup(w);
  ZukeiCopy(w);
  Grid& g = *w.FG1;
  g.SetCellPicture(Image());
  TableCellRef(w.f.HyouCell, g.Col(), g.Row()).ZukeiFlag = CellFlag::No;
}

void ZukeiHaritsuke(FormEx& w) {
  HyouBackup(w);
  Image bitmap;
  // The bitmap is read straight off the clipboard: no file in between that another program
  // could change or that could not be written.
  if (w.f.ui == nullptr || !w.f.ui->GetClipboardImage(bitmap) || bitmap.empty()) return;
  paste_image(w, bitmap);
}

void mnuDraw_Click(FormEx& w) {
  Form1& f = w.f;
  GridToCell(w);
  w.DrawRetu = w.FG1->Col();
  w.DrawGyou = w.FG1->Row();
  if (f.ui) f.ui->ClearClipboard();
  LoadThenShowModal<FormDraw>(f.ui, w, FormDraw_Load);
  ZukeiHaritsuke(w);
}

// ---- the sketch pad

FormDraw::FormDraw(FormEx& owner) : w(owner) {
  form.SetCaption("お絵描き");
  static const char* const kCaptions[6] = {"描く-----左マウス",  "消す-----右マウス",
                                           "円を描--C+中マウス", "四角描--B+中マウス",
                                           "画面消去--F1",       "一つ戻る--[Esc]"};
  for (int i = 0; i < 6; ++i) {
    Labels[i] = &AddCaptioned<Label>(form, "Label" + std::to_string(i + 1), kCaptions[i]);
  }
  Pic = &form.Add<PictureBox>("Pic");
  Command1 = &AddCaptioned<CommandButton>(form, "Command1", "戻る");
  Pic->KeyDown = [this](int& k, int) { Pic_KeyDown(*this, k); };
  Pic->KeyUp = [this](int&, int) { Pic_KeyUp(*this); };
  Pic->MouseDown = [this](int b, int, float x, float y) { Pic_MouseDown(*this, b, x, y); };
  Pic->MouseMove = [this](int b, int, float x, float y) { Pic_MouseMove(*this, b, x, y); };
  Pic->MouseUp = [this](int, int, float, float) { Pic_MouseUp(*this); };
  Command1->Click = [this] { Command1_Click(*this); };
}

void FormDraw_Load(FormDraw& d) {
  FormEx& w = d.w;
  d.CellWidth = TableCellAt(w.f.HyouCell, w.DrawRetu, 0).Haba;
  d.CellHeight = TableCellAt(w.f.HyouCell, 0, w.DrawGyou).Takasa;
  d.PicWidth = 5 * d.CellWidth;
  d.PicHeight = 5 * d.CellHeight;
  d.WidthTwips = d.PicWidth + 2500;
  d.HeightTwips = d.PicHeight + 800;
  d.form.Move(0, 0, ToPixelsX(w, d.WidthTwips), ToPixelsY(w, d.HeightTwips));
  static const int kTops[6] = {50, 200, 400, 600, 800, 1000};
  for (int i = 0; i < 6; ++i)
    d.Labels[i]->Move(ToPixelsX(w, 100), ToPixelsY(w, kTops[i]), ToPixelsX(w, 1700),
                      ToPixelsY(w, 150));
  d.Pic->Move(ToPixelsX(w, 1900), ToPixelsY(w, 50), ToPixelsX(w, d.PicWidth),
              ToPixelsY(w, d.PicHeight));
  Surface& s = d.Pic->surface();
  s.SetAutoRedraw(true);
  d.Pic->SetBackColor(kWhite);
  s.Scale(0, 0, d.PicWidth, d.PicHeight);
  s.Cls();
  d.Command1->Move(ToPixelsX(w, 300), ToPixelsY(w, d.PicHeight - 500), ToPixelsX(w, 1200),
                   ToPixelsY(w, 400));
  d.KesiHaba = static_cast<int>(d.CellWidth) / 20;
}

void Pic_KeyDown(FormDraw& d, int key_code) {
  Surface& s = d.Pic->surface();
  switch (key_code) {
    case 'B': d.RectKey = true; break;
    case 'C': d.CircleKey = true; break;
    case kKeyF1:
      s.SetPicture(Image());
      s.Cls();
      break;
    case kKeyEscape: DrawUndoModosu(d); break;
    default: break;  // any other key does nothing on the picture
  }
}

void Pic_KeyUp(FormDraw& d) {
  d.RectKey = false;
  d.CircleKey = false;
}

void Pic_MouseDown(FormDraw& d, int button, float x, float y) {
  d.LastX = x;
  d.LastY = y;
  if (button == kMiddleButton) {
    d.AnchorX = static_cast<int>(RoundHalfEven(x));
    d.AnchorY = static_cast<int>(RoundHalfEven(y));
  }
  DrawUndoHozon(d);
}

void Pic_MouseMove(FormDraw& d, int button, float x, float y) {
  Surface& s = d.Pic->surface();
  if (button == kLeftButton) {
    s.Line(d.LastX, d.LastY, x, y, kBlack);
    d.LastX = x;
    d.LastY = y;
  }
  if (button == kRightButton)
    s.Box(x - d.KesiHaba, y - d.KesiHaba, x + d.KesiHaba, y + d.KesiHaba, kWhite, true);
  if (d.AnchorX == 0 || !(d.CircleKey || d.RectKey)) return;
  // The figure follows the mouse: drawn inverted, it is taken away by drawing it again.
  s.SetDrawMode(kDrawModeNotMergePen);
  s.SetForeColor(kBlack);
  if (d.CircleKey) {
    s.Circle(d.LastX, d.LastY, std::hypot(d.AnchorX - d.LastX, d.AnchorY - d.LastY), kBlack);
    d.AnchorX = static_cast<int>(RoundHalfEven(x));
    d.AnchorY = static_cast<int>(RoundHalfEven(y));
    s.Circle(d.LastX, d.LastY, std::hypot(x - d.LastX, y - d.LastY), kBlack);
  } else {
    s.Box(d.LastX, d.LastY, d.AnchorX, d.AnchorY, kBlack);
    d.AnchorX = static_cast<int>(RoundHalfEven(x));
    d.AnchorY = static_cast<int>(RoundHalfEven(y));
    s.Box(d.LastX, d.LastY, x, y, kBlack);
  }
}

void Pic_MouseUp(FormDraw& d) {
  d.Pic->surface().SetDrawMode(kDrawModeCopyPen);
  d.AnchorX = 0;
  d.AnchorY = 0;
}

void Command1_Click(FormDraw& d) {
  DrawKekkaOkuri(d);
  d.Done = true;
  HideForm(d.w.f.ui, d.form);
}

void DrawUndoHozon(FormDraw& d) {
  d.UndoImage = d.Pic->surface().PersistentImage();
  d.HasUndo = true;
  if (Ui* ui = d.w.f.ui) {
    ui->ClearClipboard();
    ui->SetClipboardImage(d.UndoImage);
  }
}

void DrawUndoModosu(FormDraw& d) {
  if (!d.HasUndo) return;
  Surface& s = d.Pic->surface();
  s.SetPicture(d.UndoImage);
  s.Cls();
}

void DrawKekkaOkuri(FormDraw& d) {
  FormEx& w = d.w;
  const int cw = ToPixelsX(w, d.CellWidth), ch = ToPixelsY(w, d.CellHeight);
  Image result = blank_image(cw, ch, kWhite);
  shrink_into(d.Pic->surface().PersistentImage(), result,
              static_cast<int>(RoundHalfEven(0.95 * cw)),
              static_cast<int>(RoundHalfEven(0.9 * ch)));
  if (Ui* ui = w.f.ui) {
    ui->ClearClipboard();
    ui->SetClipboardImage(result);
  }
}

}  // namespace vn
