/*
 * Runs the modal welding-symbol dialog from the menu command to the hand-over. mnuWell_Click
 * builds the form, Form_Load sizes and wires it, Form_Paint fills it from Form1, and later choices
 * go through WelSaiga, which redraws the whole preview. Choices and values live in Form1 and so
 * outlast the dialog; the six value boxes are copied there on every redraw, so they must be filled
 * before the first one. Apart from the reference line, what is drawn is also recorded in the Wel
 * buffers, which are therefore emptied just before the final drawing that the main window
 * receives.
 */
#include "annotate/weld_dialog.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "annotate/symbol_weld.h"
#include "annotate/text_font.h"
#include "annotate/weld_shapes.h"
#include "base/cp932.h"
#include "base/numeric.h"
#include "state/form1.h"
#include "platform/captioned.h"
#include "platform/dialog_units.h"
#include "platform/ui.h"
#include "interaction/value_focus.h"
#include "select/value_rows.h"

namespace vn {

namespace {

constexpr std::int32_t kDialogBack = 0xFFC0FF;
constexpr std::int32_t kThumbBack = 0xC0FFFF;
constexpr std::int32_t kThumbChosen = 0xAA55FF;
constexpr int kTextHeight = 18;  // pixels of a text in the preview
// Ten units of a figure take 20 pixels in the preview and 15 in a thumbnail.
constexpr float kPreviewScale = 2;
constexpr float kThumbScale = 1.5f;
const char* const kDialogFont = "ＭＳ Ｐゴシック";
const char* const kValueFont = "ＭＳ Ｐ明朝";
// On Windows a leading @ selects the vertical-writing face of a font; WelMojiPrint uses it for the
// text "○" alone.
const char* const kCircleFont = "@HG正楷書体-PRO";

// The layout unit in pixels: an inner width of 1336 gives WelKijun 1202.4 and a unit of about
// 42.1. It is 0 until Form_Load has set WelKijun.
double unit(const FormWel& d) { return 0.035 * d.WelKijun; }

int px(double v) { return static_cast<int>(std::lround(v)); }

// The height is held at 1 or more, because sizes given in layout units shrink with the screen and
// could otherwise round to nothing.
FontSpec font(double points, bool bold = false) {
  FontSpec s = PointFont(kDialogFont, points, bold ? 700 : 400);
  s.height = std::max(1, s.height);
  return s;
}

// The indices of the five fillet rows in kWeldShapes. Their face slopes at 45 degrees, so
// WelMenPrint takes their contours from the slanted tables. Inserting or moving rows in
// kWeldShapes means changing this range as well.
bool fillet(int k) { return k >= 25 && k <= 29; }

// ---- the drawing procedures

void WelMojiPrint(FormWel& d, Surface* target, const std::string& text, double x, double y,
                  int height) {
  Form1& f = d.f;
  WelRecord r;
  // The record keeps the corner as an offset from WelGentenX/Y, independent of where the preview
  // sits, while the drawing below uses the full pixel position: with the origin at 721, a text at
  // 805 is recorded at 84.
  r.x = x - f.WelGentenX;
  r.y = y - f.WelGentenY;
  r.text = text;
  WelAppend(f.WelMoji, f.WelMojiKazu, r);
  FontTurnOut(target, text, text == "○" ? kCircleFont : kValueFont, height, height, 0, 1000, 0,
              ToInt32(x), ToInt32(y));
}

// The top-left corner of a text at anchor (fx, fy) of a figure drawn at (x0, y0).
double text_corner(double origin, double field, float scale, double shift = 0) {
  // Origin 100, field -8, scale 2 and shift 9 give 100 - 16 - 9 = 75. The shift is in pixels and
  // is not scaled.
  return RoundHalfEven(origin + scale * field - shift);
}

// A null target skips only the pen width; the shape still goes to WelKeijouPrint.
void WelKeijouNoPrint(FormWel& d, Surface* target, int k, float x0, float y0, float scale) {
  if (target != nullptr) target->SetDrawWidth(2);
  const std::string& shape = d.f.WelKeijou[static_cast<std::size_t>(k)];
  if (!shape.empty()) WelKeijouPrint(d.f, target, shape, x0, y0, 0, 0, scale);
}

void WelMenPrint(FormWel& d, Surface* target, bool below, int m, int k, float x0, float y0,
                 float scale) {
  Form1& f = d.f;
  const auto& table = fillet(k) ? (below ? f.WelMenKeijouSumiD : f.WelMenKeijouSumiU)
                                : (below ? f.WelMenKeijouD : f.WelMenKeijouU);
  const std::string& contour = table[static_cast<std::size_t>(m)];
  const WeldAnchor a = weld_anchor(f.WelMojiIchi[static_cast<std::size_t>(k)], below, 2);
  if (!a.present || contour.empty()) return;
  if (target != nullptr) target->SetDrawWidth(2);
  WelKeijouPrint(f, target, contour, x0, y0, static_cast<float>(a.x), static_cast<float>(a.y),
                 scale);
}

void WelSiagePrint(FormWel& d, Surface* target, bool below, int k, float x0, float y0,
                   float scale) {
  Form1& f = d.f;
  const std::string& letter = below ? f.WelSiageD[f.WelSiageNoD] : f.WelSiageU[f.WelSiageNoU];
  const WeldAnchor a = weld_anchor(f.WelMojiIchi[static_cast<std::size_t>(k)], below, 3);
  if (!a.present || letter.empty()) return;
  WelMojiPrint(d, target, letter, text_corner(x0, a.x, scale), text_corner(y0, a.y, scale),
               kTextHeight);
}

// WelKigouSakusei passes WelGentenX/Y here, the point where leader and reference line meet, and
// not the symbol origin used for the shapes.
void WelGenbaPrint(FormWel& d, Surface* target, int g, float x0, float y0, float scale) {
  const std::string& mark = d.f.WelGenba[static_cast<std::size_t>(g)];
  if (!mark.empty()) WelKeijouPrint(d.f, target, mark, x0, y0, 0, 0, scale);
}

// Anchor `slot` texts of both sides of shape k: root gap (0), groove angle (1) or depth (4).
void value_print(FormWel& d, Surface* target, int slot, int k, float x0, float y0, float scale) {
  Form1& f = d.f;
  // Both sides are tried for every shape. A one-sided shape has blank position fields for its
  // other side, so weld_anchor reports that anchor absent and the value is skipped.
  for (bool below : {false, true}) {
    const WeldAnchor a = weld_anchor(f.WelMojiIchi[static_cast<std::size_t>(k)], below, slot);
    std::string text = slot == 0   ? (below ? f.WelRootD : f.WelRootU)
                       : slot == 1 ? (below ? f.WelKaisakiD : f.WelKaisakiU)
                                   : (below ? f.WelFukasaD : f.WelFukasaU);
    // For a depth the shift below is characters x 18 / 2, so "12" starts 18 pixels left of its
    // anchor; the other values start at theirs.
    if (!a.present || text.empty()) continue;
    // A depth is centred on its anchor.
    const double shift =
        slot == 4 ? static_cast<double>(Utf8CharCount(text)) * kTextHeight / 2 : 0.0;
    // Added after the empty test, so a blank angle prints no lone sign, and added to a copy, so
    // the value in Form1 stays bare.
    if (slot == 1) text += "°";
    WelMojiPrint(d, target, text, text_corner(x0, a.x, scale, shift), text_corner(y0, a.y, scale),
                 kTextHeight);
  }
}

// The boxes are the source of the six values on every redraw: clearing the strings in Form1 alone
// would not last, since this copies the boxes over them. The three comments are not read here but
// in CmdEnd_Click.
void WelSuujiPrint(FormWel& d) {
  Form1& f = d.f;
  f.WelFukasaU = d.TxtFukasa->Text();
  f.WelFukasaD = d.TxtFukasaD->Text();
  f.WelKaisakiU = d.TxtKaisaki->Text();
  f.WelKaisakiD = d.TxtkaisakiD->Text();
  f.WelRootU = d.TxtRoot->Text();
  f.WelRootD = d.TxtRootD->Text();
  Surface* s = &d.PicWel->surface();
  const float x0 = static_cast<float>(d.WelKigouGentenX), y0 = d.WelKigouGentenY;
  auto values = [&](int k) {
    for (int slot : {0, 1, 4}) value_print(d, s, slot, k, x0, y0, kPreviewScale);
  };
  // classify keeps a two-sided shape and the one-sided pair apart, so the values are printed
  // either for the one two-sided shape or for each chosen side.
  if (f.WelKeijouNo != 0) values(f.WelKeijouNo);
  if (f.WelKeijouNoD != kWeldNoSide) values(f.WelKeijouNoD);
  if (f.WelKeijouNoU != kWeldNoSide) values(f.WelKeijouNoU);
}

// The reference line, its tail, the leader and the arrowhead, in black and not buffered.
void WelKijunSenPrint(FormWel& d) {
  Surface& s = d.PicWel->surface();
  const double U = d.WelKijun, ox = d.f.WelGentenX, oy = d.f.WelGentenY;
  s.SetForeColor(0);
  // Coordinates are fractions of WelKijun from WelGentenX/Y, with y downwards. At WelKijun 1202.4
  // the reference line of 0.15 is about 180 pixels long, and the leader runs down to the left.
  auto line = [&](double x1, double y1, double x2, double y2) {
    s.MoveTo(px(ox + x1 * U), px(oy + y1 * U));
    s.LineTo(px(ox + x2 * U), px(oy + y2 * U));
  };
  line(0, 0, 0.15, 0);
  line(0.15, 0, 0.17, 0.02);
  line(0.15, 0, 0.17, -0.02);
  line(0, 0, -0.1, 0.1);
  line(-0.1, 0.1, -0.08, 0.05);
  line(-0.1, 0.1, -0.05, 0.08);
}

// Which shape carries a side's depth value: the two-sided shape, else that side's own.
int depth_shape(const Form1& f, bool below) {
  if (f.WelKeijouNo != 0) return f.WelKeijouNo;
  return below ? f.WelKeijouNoD : f.WelKeijouNoU;
}

// Here x0 and y0 are the origin already adjusted to the circle's size by WelMaruSet, not the plain
// symbol origin. The depth anchor is added to it, and the resulting corner is kept relative to
// WelGentenX/Y in that side's fields. Without a depth anchor nothing is drawn or kept.
void WelMaruPrint(FormWel& d, bool below, double x0, double y0, int height) {
  Form1& f = d.f;
  const int k = depth_shape(f, below);
  const WeldAnchor a = weld_anchor(f.WelMojiIchi[static_cast<std::size_t>(k)], below, 4);
  if (!a.present) return;
  const double x = text_corner(x0, a.x, kPreviewScale), y = text_corner(y0, a.y, kPreviewScale);
  if (below) {
    f.WelMaruDX = x - f.WelGentenX;
    f.WelMaruDY = y - f.WelGentenY;
  } else {
    f.WelMaruUX = x - f.WelGentenX;
    f.WelMaruUY = y - f.WelGentenY;
  }
  WelMojiPrint(d, &d.PicWel->surface(), "○", x, y, height);
}

// WelMaruU is both the circle's height and its switch, 0 meaning no circle. The kept X is an
// offset from WelGentenX while the kept Y is a full pixel position, so the origin is added back to
// X alone. The lower circle below works the same way.
void WelMaruUSaiga(FormWel& d) {
  Form1& f = d.f;
  if (f.WelMaruU != 0)
    WelMaruPrint(d, false, f.WelGentenX + f.WelMaruUHozonX, f.WelMaruUHozonY, f.WelMaruU);
}

void WelMaruDSaiga(FormWel& d) {
  Form1& f = d.f;
  if (f.WelMaruD != 0)
    WelMaruPrint(d, true, f.WelGentenX + f.WelMaruDHozonX, f.WelMaruDHozonY, f.WelMaruD);
}

void thumbnail(FormWel& d, int k, std::int32_t back) {
  PictureBox& p = *d.Pic1[static_cast<std::size_t>(k)];
  p.SetBackColor(back);  // clears the picture
  const double u = unit(d);
  WelKeijouNoPrint(d, &p.surface(), k, static_cast<float>(u), static_cast<float>(u / 2.25),
                   kThumbScale);
  p.surface().Refresh();
}

void WelIchiranPrint(FormWel& d) {
  for (int k = 0; k < kWeldShapeCount; ++k) thumbnail(d, k, kThumbBack);
}

// A one-sided shape replaces just its own side, so an upper and a lower one can be combined:
// choosing 8 and then 7 leaves U = 8 and D = 7. A two-sided shape clears both sides. WelKeijouNo
// can use 0 for "none" because row 0 is one-sided; the side fields need kWeldNoSide, as 0 is a
// real lower shape.
void classify(Form1& f, int k) {
  switch (weld_shape_side(k)) {
    case WeldShapeSide::Upper:
      f.WelKeijouNo = 0;
      f.WelKeijouNoU = static_cast<std::uint8_t>(k);
      break;
    case WeldShapeSide::Lower:
      f.WelKeijouNo = 0;
      f.WelKeijouNoD = static_cast<std::uint8_t>(k);
      break;
    case WeldShapeSide::Both:
      f.WelKeijouNo = static_cast<std::uint8_t>(k);
      f.WelKeijouNoU = kWeldNoSide;
      f.WelKeijouNoD = kWeldNoSide;
      break;
  }
}

// `choice` refers to the option group's own field in Form1 and must be stored before WelSaiga,
// which draws from it. The index runs from 0, "not specified", to 3.
void option_chosen(FormWel& d, std::uint8_t& choice, int index) {
  d.form.SetFocus(*d.Pic1[0]);
  choice = static_cast<std::uint8_t>(index);
  WelSaiga(d);
}

// Enter moves on to the next box with its whole text selected.
void next_box(FormWel& d, TextBox* next) {
  d.form.SetFocus(*next);
  next->SelectAll();
}

// Places the controls other than the thumbnails and their captions, which Form_Load moves itself.
// WelKijun must be set first, since nearly every size derives from it.
void layout(FormWel& d, int inner_w, int inner_h) {
  const double U = d.WelKijun, u = unit(d);
  auto at = [](Control* c, double l, double t, double w, double h) {
    c->Move(px(l), px(t), px(w), px(h));
  };
  d.PicWel->Move(0, 0, inner_w, inner_h);
  at(d.Label1, 10, 0.1 * u, 4 * u, u);
  d.Label1->SetFont(font(0.5 * u));
  struct Group {
    Frame* frame;
    std::array<OptionButton*, 4>* options;
    double left, width_units;
  } groups[] = {{d.Frame1, &d.OptK, 14, 1},
                {d.FramekD, &d.OptDk, 16, 1},
                {d.Frame2, &d.OptSiage, 18.5, 1},
                {d.FrameSD, &d.OptSD, 20.5, 1},
                {d.Frame3, &d.OptG, 23, 2}};
  // At WelKijun 1202.4 an option is about 40 high and 80 x width_units wide, with tops at about
  // 40, 80, 120 and 160 inside its frame, whose height of 4.8u is about 202.
  for (const Group& g : groups) {
    at(g.frame, g.left * u, u, (g.frame == d.Frame3 ? 3.8 : 2) * u, 4.8 * u);
    // Inside a frame the options are laid out in twips with the same number U.
    for (int k = 0; k < 4; ++k)
      at((*g.options)[static_cast<std::size_t>(k)], 0, (k + 1) * U / 2 / 15, g.width_units * U / 15,
         U / 2 / 15);
  }
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const FontSpec contour = (k == 1 || k == 2) ? font(0.35 * u) : font(9.75, true);
    d.OptK[i]->SetFont(contour);
    d.OptDk[i]->SetFont(contour);
    for (OptionButton* o : {d.OptSiage[i], d.OptSD[i], d.OptG[i]}) o->SetFont(font(0.3 * u));
  }
  // The two arrays must stay in the same order, upper values before lower, because one index
  // places a label and its box: k = 4 is row 1 of the right column, with the box at 24u, 7u and
  // the label at 20u, 7.2u.
  Label* labels[] = {d.LblRoot, d.LblKaisaki, d.LblFukasa, d.LblrootD, d.LblkaisakiD, d.LblFukasaD};
  TextBox* boxes[] = {d.TxtRoot,  d.TxtKaisaki,  d.TxtFukasa,
                      d.TxtRootD, d.TxtkaisakiD, d.TxtFukasaD};
  for (int k = 0; k < 6; ++k) {
    const double lbl_left = k < 3 ? 13 : 20, box_left = k < 3 ? 17 : 24;
    const int row = k % 3;
    at(labels[k], lbl_left * u, (6.2 + row) * u, 4 * u, u);
    labels[k]->SetFont(font(11.25, true));
    at(boxes[k], box_left * u, (6 + row) * u, 3 * u, u);
    boxes[k]->SetFont(font(0.6 * u));
  }
  at(d.Label2, 14 * u, 9.5 * u, 13 * u, u);
  d.Label2->SetFont(font(0.35 * u));
  at(d.TxtComentU, 21 * u, 13 * u, 6 * u, 0.7 * u);
  at(d.TxtComent, 22.5 * u, 14 * u, 6 * u, 0.7 * u);
  at(d.TxtComentD, 21 * u, 15 * u, 6 * u, 0.7 * u);
  for (TextBox* b : {d.TxtComentU, d.TxtComent, d.TxtComentD}) b->SetFont(font(0.4 * u));
  at(d.CmdReset, 16 * u, 18 * u, 2 * u, u);
  at(d.CmdKaku, 18 * u, 18 * u, 2 * u, u);
  at(d.CmdEnd, 20 * u, 18 * u, 2 * u, u);
  for (Frame* fr : {d.Frame1, d.FramekD, d.Frame2, d.FrameSD}) fr->SetFont(font(9, true));
  d.Frame3->SetFont(font(9.75, true));
  for (CommandButton* b : {d.CmdReset, d.CmdKaku, d.CmdEnd}) b->SetFont(font(9.75, true));
}

}  // namespace

// Creates the controls without sizes or events. Of Labelw and Pic1 only index 0 exists afterwards;
// the other 37 pointers of each stay null until Form_Load adds their controls.
FormWel::FormWel(Form1& owner) : DialogWindow(owner, "FormWel") {
  form.SetCaption("溶接記号");
  form.BackColor = kDialogBack;
  form.BorderStyle = 3;
  form.StartUpPosition = 2;
  PicWel = &form.Add<PictureBox>("PicWel");
  PicWel->SetTabStop(false);
  Label1 = &form.Add<Label>("Label1");
  Labelw[0] = &form.Add<Label>("Labelw", 0);
  Pic1[0] = &form.Add<PictureBox>("Pic1", 0);
  auto frame = [&](const char* name, const char* caption) {
    Frame* fr = &form.Add<Frame>(name);
    fr->SetCaption(caption);
    return fr;
  };
  auto options = [&](Frame* fr, const char* name, std::array<OptionButton*, 4>& arr) {
    for (int k = 0; k < 4; ++k) {
      arr[static_cast<std::size_t>(k)] = &form.Add<OptionButton>(name, k);
      arr[static_cast<std::size_t>(k)]->SetContainer(fr);
      arr[static_cast<std::size_t>(k)]->Style = true;
    }
  };
  Frame1 = frame("Frame1", "面形状上");
  options(Frame1, "OptK", OptK);
  FramekD = frame("FramekD", "面形状下");
  options(FramekD, "OptDk", OptDk);
  Frame2 = frame("Frame2", "仕上上");
  options(Frame2, "OptSiage", OptSiage);
  FrameSD = frame("FrameSD", "仕上下");
  options(FrameSD, "OptSD", OptSD);
  Frame3 = frame("Frame3", "現場・全周溶接");
  options(Frame3, "OptG", OptG);
  auto value = [&](TextBox*& box, const char* box_name, Label*& lbl, const char* lbl_name,
                   const char* caption) {
    lbl = &AddCaptioned<Label>(form, lbl_name, caption);
    box = &form.Add<TextBox>(box_name);
  };
  value(TxtRoot, "TxtRoot", LblRoot, "LblRoot", "ルート間隔(上)");
  value(TxtKaisaki, "TxtKaisaki", LblKaisaki, "LblKaisaki", "開先角度(上)");
  value(TxtFukasa, "TxtFukasa", LblFukasa, "LblFukasa", "開先深(上)");
  value(TxtRootD, "TxtRootD", LblrootD, "LblrootD", "ルート間隔(下)");
  value(TxtkaisakiD, "TxtkaisakiD", LblkaisakiD, "LblkaisakiD", "開先角度(下)");
  value(TxtFukasaD, "TxtFukasaD", LblFukasaD, "LblFukasaD", "開先深(下)");
  TxtComentU = &form.Add<TextBox>("TxtComentU");
  TxtComent = &form.Add<TextBox>("TxtComent");
  TxtComentD = &form.Add<TextBox>("TxtComentD");
  Label2 = &form.Add<Label>("Label2");
  CmdReset = &AddCaptioned<CommandButton>(form, "CmdReset", "リセット");
  CmdKaku = &AddCaptioned<CommandButton>(form, "CmdKaku", "描　画　");
  CmdEnd = &AddCaptioned<CommandButton>(form, "CmdEnd", "戻  る");
}

// Runs once per FormWel and before Form_Paint; a second call would add the thumbnails 1 to 37
// again. WelKijun comes early because layout, fonts and origins all derive from it.
void Form_Load(FormWel& d) {
  Form1& f = d.f;
  WelBufferClear(f);
  const ScreenMetrics screen = f.ui != nullptr ? f.ui->Screen() : ScreenMetrics{};
  // A 1920 x 1080 screen gives a form of 1344 x 918, centred at 288, 81.
  const int w = px(0.7 * screen.width), h = px(0.85 * screen.height);
  d.form.Move((screen.width - w) / 2, (screen.height - h) / 2, w, h);
  // The inner size: a fixed dialog's borders and its title bar taken off.
  const int inner_w = w - 8, inner_h = h - 8 - screen.caption_height;
  d.WelKijun = 0.9 * inner_w;
  const double u = unit(d);
  d.Label1->SetCaption("   溶接部の形状(マウスで選択せよ)");
  d.Label2->SetCaption(
      "[開先深]の数値を「○」で囲む場合は、カーソルが[開先深にある]\r\n時に[F5]を押せ。  \r\n"
      "  「○」で囲わない場合は[Enter]キーを押せ｡");
  const char* contour[] = {"指定無", "平　ら", "凸", "へこみ"};
  const char* finish[] = {"指定無", "チッピング", "研　　削", "切　　削"};
  const char* mark[] = {"指　定 無", "現 場 溶 接", "全 周 溶 接", "全周現場溶接"};
  for (std::size_t k = 0; k < 4; ++k) {
    d.OptK[k]->SetCaption(contour[k]);
    d.OptDk[k]->SetCaption(contour[k]);
    d.OptSiage[k]->SetCaption(finish[k]);
    d.OptSD[k]->SetCaption(finish[k]);
    d.OptG[k]->SetCaption(mark[k]);
  }
  d.PicWel->SetBackColor(kDialogBack);
  d.PicWel->surface().ScalePixels();
  for (int k = 1; k < kWeldShapeCount; ++k) {
    d.Labelw[static_cast<std::size_t>(k)] = &d.form.Add<Label>("Labelw", k);
    d.Pic1[static_cast<std::size_t>(k)] = &d.form.Add<PictureBox>("Pic1", k);
  }
  layout(d, inner_w, inner_h);
  for (int k = 0; k < kWeldShapeCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    Label& l = *d.Labelw[i];
    PictureBox& p = *d.Pic1[i];
    // Two columns of 19 rows: 0 to 18 on the left, 19 to 37 on the right, where k = 19 is back in
    // the top row. A caption of 4u and a picture of 2u fill 6u, leaving 0.2u between the columns.
    const bool left = k <= 18;
    const double top = 1.05 * u * (left ? k + 1 : k - 18);
    const double x = left ? 10 : 6.2 * u + 10;
    l.Move(px(x), px(top), px(4 * u), px(0.9 * u));
    l.Alignment = 2;
    l.SetBackColor(kThumbBack);
    l.SetFont(font(0.4 * u));
    l.SetCaption(weld_shape_caption(k));
    l.SetVisible(true);
    p.Move(px(x + 4 * u), px(top), px(2 * u), px(0.9 * u));
    p.SetBackColor(kThumbBack);
    p.surface().SetAutoRedraw(true);
    p.surface().ScalePixels();
    p.SetVisible(true);
    // The index is captured by value, as the loop variable is gone when the event arrives; the
    // dialog is captured by reference and so must outlive its handlers.
    p.MouseUp = [&d, k](int button, int, float, float) {
      if (button == kLeftButton) Pic1_Click(d, k);
    };
    l.Click = [&d, k] { Labelw_Click(d, k); };
  }
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(k);
    d.OptK[i]->Click = [&d, k] { OptK_Click(d, k); };
    d.OptDk[i]->Click = [&d, k] { OptDk_Click(d, k); };
    d.OptSiage[i]->Click = [&d, k] { OptSiage_Click(d, k); };
    d.OptSD[i]->Click = [&d, k] { OptSD_Click(d, k); };
    d.OptG[i]->Click = [&d, k] { OptG_Click(d, k); };
  }
  d.CmdKaku->Click = [&d] { CmdKaku_Click(d); };
  d.CmdReset->Click = [&d] { CmdReset_Click(d); };
  d.CmdEnd->Click = [&d] { CmdEnd_Click(d); };
  // Enter goes round a closed ring: upper values, lower values, middle, upper and lower comment,
  // then back to the first box.
  struct Chain {
    TextBox* box;
    TextBox* next;
  } chain[] = {
      {d.TxtRoot, d.TxtKaisaki},   {d.TxtKaisaki, d.TxtFukasa},   {d.TxtFukasa, d.TxtRootD},
      {d.TxtRootD, d.TxtkaisakiD}, {d.TxtkaisakiD, d.TxtFukasaD}, {d.TxtFukasaD, d.TxtComent},
      {d.TxtComent, d.TxtComentU}, {d.TxtComentU, d.TxtComentD},  {d.TxtComentD, d.TxtRoot}};
  for (const Chain& c : chain) {
    // Copied out because the handler outlives the local chain.
    TextBox* box = c.box;
    TextBox* next = c.next;
    box->KeyPress = [&d, box, next](int& key) {
      if (key != kKeyReturn) return;
      key = 0;
      // Enter in a depth box drops that side's circle and draws again.
      if (box == d.TxtFukasa || box == d.TxtFukasaD) {
        (box == d.TxtFukasa ? d.f.WelMaruU : d.f.WelMaruD) = 0;
        WelSaiga(d);
      }
      next_box(d, next);
    };
  }
  d.TxtFukasa->KeyDown = [&d](int& key, int) {
    if (key == kKeyF5) WelMaruSet(d, false);
  };
  d.TxtFukasaD->KeyDown = [&d](int& key, int) {
    if (key == kKeyF5) WelMaruSet(d, true);
  };

  // Needed before the first thumbnail, since WelKeijouNoPrint reads the shape strings from Form1.
  fill_weld_tables(f);
  for (int k = 0; k < kWeldShapeCount; ++k) {
    Surface& s = d.Pic1[static_cast<std::size_t>(k)]->surface();
    WelKeijouNoPrint(d, &s, k, static_cast<float>(u), static_cast<float>(u / 2.25), kThumbScale);
    s.Refresh();
  }
  // At WelKijun 1202.4 the joint is at x 721.4 and the symbol origin 84.2 further right, close to
  // the middle of the 180-pixel reference line.
  f.WelGentenX = 0.6 * d.WelKijun;
  f.WelGentenY = 0.5 * d.WelKijun;
  d.WelKigouGentenX = f.WelGentenX + 0.07 * d.WelKijun;
  d.WelKigouGentenY = static_cast<float>(0.5 * d.WelKijun);
  // Drops what drawing the thumbnails has just appended, so that it does not become part of the
  // symbol.
  WelBufferClear(f);
  // The two-sided V is the opening choice. Form_Paint clicks it, and classify then clears side
  // shapes left from an earlier opening.
  f.WelKeijouNo = 9;
}

// The boxes are filled before anything can redraw: the click at the end reaches WelSuujiPrint,
// which copies the boxes into Form1 and would overwrite the kept values with empty text.
void Form_Paint(FormWel& d) {
  Form1& f = d.f;
  d.TxtFukasa->SetText(f.WelFukasaU);
  d.TxtFukasaD->SetText(f.WelFukasaD);
  d.TxtKaisaki->SetText(f.WelKaisakiU);
  d.TxtkaisakiD->SetText(f.WelKaisakiD);
  d.TxtRoot->SetText(f.WelRootU);
  d.TxtRootD->SetText(f.WelRootD);
  d.TxtComent->SetText(f.WelComent);
  d.TxtComentU->SetText(f.WelComentU);
  d.TxtComentD->SetText(f.WelComentD);
  d.OptSiage[f.WelSiageNoU]->SetValue(true);
  d.OptSD[f.WelSiageNoD]->SetValue(true);
  d.OptK[f.WelMenNoU]->SetValue(true);
  d.OptDk[f.WelMenNoD]->SetValue(true);
  d.OptG[f.WelGenbaNo]->SetValue(true);
  Pic1_Click(d, f.WelKeijouNo);
}

// All thumbnails go back to the plain colour first, then the chosen ones are coloured. The side
// shapes are coloured as well, so both members of an upper and lower pair show as chosen.
void Pic1_Click(FormWel& d, int index) {
  Form1& f = d.f;
  WelIchiranPrint(d);
  classify(f, index);
  thumbnail(d, index, kThumbChosen);
  if (f.WelKeijouNoD != kWeldNoSide) thumbnail(d, f.WelKeijouNoD, kThumbChosen);
  if (f.WelKeijouNoU != kWeldNoSide) thumbnail(d, f.WelKeijouNoU, kThumbChosen);
  WelSaiga(d);
}

void Labelw_Click(FormWel& d, int index) {
  classify(d.f, index);
  WelIchiranPrint(d);
  thumbnail(d, index, kThumbChosen);
  WelSaiga(d);
}

void OptK_Click(FormWel& d, int index) { option_chosen(d, d.f.WelMenNoU, index); }
void OptDk_Click(FormWel& d, int index) { option_chosen(d, d.f.WelMenNoD, index); }
void OptSiage_Click(FormWel& d, int index) { option_chosen(d, d.f.WelSiageNoU, index); }
void OptSD_Click(FormWel& d, int index) { option_chosen(d, d.f.WelSiageNoD, index); }
void OptG_Click(FormWel& d, int index) { option_chosen(d, d.f.WelGenbaNo, index); }

void CmdKaku_Click(FormWel& d) { WelSaiga(d); }

// Strings and boxes are cleared together, because the redraw at the end copies the value boxes
// into Form1 again. The circle heights are set to 0 before it, so the redraw leaves the circles
// out.
void CmdReset_Click(FormWel& d) {
  Form1& f = d.f;
  WelBufferClear(f);
  f.WelMaruD = f.WelMaruU = 0;
  for (std::string* t : {&f.WelRootU, &f.WelKaisakiU, &f.WelFukasaU, &f.WelRootD, &f.WelKaisakiD,
                         &f.WelFukasaD, &f.WelComent, &f.WelComentU, &f.WelComentD})
    t->clear();
  for (TextBox* b : {d.TxtRoot, d.TxtKaisaki, d.TxtFukasa, d.TxtRootD, d.TxtkaisakiD, d.TxtFukasaD,
                     d.TxtComent, d.TxtComentU, d.TxtComentD})
    b->SetText("");
  f.WelSiageNoU = f.WelMenNoU = f.WelSiageNoD = f.WelMenNoD = f.WelGenbaNo = 0;
  for (auto* group : {&d.OptSiage, &d.OptK, &d.OptSD, &d.OptDk, &d.OptG})
    (*group)[0]->SetValue(true);
  // The shapes stay as chosen: an upper and lower pair is clicked again by its own side, since
  // a click on index 0 would take lower shape 0 in place of the chosen one.
  if (f.WelKeijouNo != 0) Pic1_Click(d, f.WelKeijouNo);
  else Pic1_Click(d, f.WelKeijouNoD != kWeldNoSide ? f.WelKeijouNoD : f.WelKeijouNoU);
}

void CmdEnd_Click(FormWel& d) {
  Form1& f = d.f;
  // Empties the buffers of all earlier previews, so that the drawing below starts from nothing.
  // Clearing after WelSaiga would throw away the symbol itself.
  WelBufferClear(f);
  f.WelComent = d.TxtComent->Text();
  f.WelComentU = d.TxtComentU->Text();
  f.WelComentD = d.TxtComentD->Text();
  f.WelHaba = d.WelKigouGentenX - f.WelGentenX;
  WelSaiga(d);
  f.WelTakasaU *= 2;
  f.WelTakasaD *= 2;
  WelMaruUSaiga(d);
  WelMaruDSaiga(d);
  // Set before the form is hidden, because mnuWell_Click tests it as soon as the modal call
  // returns and clears the buffers when it is false.
  d.handed_over = true;
  HideForm(f.ui, d.form);
}

// WelKigouSakusei wipes the surface, so the circles have to follow it.
void WelSaiga(FormWel& d) {
  WelKigouSakusei(d);
  WelMaruUSaiga(d);
  WelMaruDSaiga(d);
}

void WelKigouSakusei(FormWel& d) {
  Form1& f = d.f;
  Surface* s = &d.PicWel->surface();
  s->Cls();
  WelKijunSenPrint(d);
  const float x0 = static_cast<float>(d.WelKigouGentenX), y0 = d.WelKigouGentenY;
  const float gx = static_cast<float>(f.WelGentenX), gy = static_cast<float>(f.WelGentenY);
  // Each selected shape in turn, its own shape last, so that the extents left at the end are
  // those of the last weld shape drawn.
  auto step = [&](int k, bool above, bool below) {
    if (above) WelMenPrint(d, s, false, f.WelMenNoU, k, x0, y0, kPreviewScale);
    if (below) WelMenPrint(d, s, true, f.WelMenNoD, k, x0, y0, kPreviewScale);
    WelGenbaPrint(d, s, f.WelGenbaNo, gx, gy, kPreviewScale);
    if (above) WelSiagePrint(d, s, false, k, x0, y0, kPreviewScale);
    if (below) WelSiagePrint(d, s, true, k, x0, y0, kPreviewScale);
    WelKeijouNoPrint(d, s, k, x0, y0, kPreviewScale);
  };
  // For an upper and lower pair the lower shape is drawn second, so the extents that remain are
  // its own.
  if (f.WelKeijouNo != 0) step(f.WelKeijouNo, true, true);
  if (f.WelKeijouNoU != kWeldNoSide) step(f.WelKeijouNoU, true, false);
  if (f.WelKeijouNoD != kWeldNoSide) step(f.WelKeijouNoD, false, true);
  WelSuujiPrint(d);
}

void WelMaruSet(FormWel& d, bool below) {
  Form1& f = d.f;
  TextBox* box = below ? d.TxtFukasaD : d.TxtFukasa;
  if (box->Text().empty()) return;
  // Redraws without any circle, then puts back the other side's; this side's old circle is left
  // out, as a new one replaces it.
  WelKigouSakusei(d);
  if (below) WelMaruUSaiga(d);
  else WelMaruDSaiga(d);
  const int n = Utf8CharCount(box->Text());
  // The circle grows with the number of characters n. One character gives 18 x 1.5 = 27 pixels.
  // For n = 2, q is 1, so k = 1.3 and a = 1.8: height 32.4, rounded to 32, and a left shift of
  // 23.4. For n = 3 they are 1.95 and 2.7: height 49, shift 35.1.
  double k = 0.9, a = 1.5;
  if (n != 1) {
    const float q = static_cast<float>(2.0 / static_cast<double>(n));
    k = 1.3 / q;
    a = 1.8 / q;
  }
  const int h = static_cast<int>(RoundHalfEven(kTextHeight * a));
  const double x0 = d.WelKigouGentenX - kTextHeight * k;
  const double y0 = below ? d.WelKigouGentenY - 3 * a : d.WelKigouGentenY - kTextHeight * a + 23;
  const double kept_y0 = below ? y0 : d.WelKigouGentenY - kTextHeight * a + 22.5;
  (below ? f.WelMaruD : f.WelMaruU) = 0;
  WelMaruPrint(d, below, x0, y0, h);
  // Keeping the height and the adjusted origin is what lets WelSaiga draw the circle again after
  // each wipe. The focus then moves on as it would after Enter.
  if (below) {
    f.WelMaruD = h;
    f.WelMaruDHozonX = x0 - f.WelGentenX;
    f.WelMaruDHozonY = kept_y0;
    d.form.SetFocus(*d.TxtComent);
  } else {
    f.WelMaruU = h;
    f.WelMaruUHozonX = x0 - f.WelGentenX;
    f.WelMaruUHozonY = kept_y0;
    d.form.SetFocus(*d.TxtRootD);
  }
}

void mnuWell_Click(Form1& f) {
  // The dialog opens only for leader text, and only while point 1 or 2 is in use.
  if (f.SunpouShurui != SunpouShurui::LeaderText) return;
  if (f.BatuTenFlag[1] != BatuTenFlag::InUse && f.BatuTenFlag[2] != BatuTenFlag::InUse) return;
  auto d = std::make_unique<FormWel>(f);
  Form_Load(*d);
  Form_Paint(*d);  // the first display
  // With no user interface nothing is shown, handed_over stays false, and the call ends by
  // clearing the buffers.
  if (f.ui != nullptr) {
    ShowModalThenUnload(*f.ui, d->form);
  }
  if (!d->handed_over) {
    // Closed by its frame: the buffers hold only the previews drawn while it was open, which
    // are no symbol to place.
    WelBufferClear(f);
    return;
  }
  // The dialog object is destroyed on return; the symbol goes on in Form1's buffers, and the
  // height prompt starts the next step.
  f.WelKigouMode = true;
  value_keys::prompt(f, "文字高さを打ち込め");
  TextxSet(f);
}

}  // namespace vn
