#include "catalog/flange_window.h"

#include <algorithm>
#include <cmath>

#include "base/color.h"
#include "catalog/catalogue_grids.h"
#include "catalog/flange_table.h"
#include "catalog/standard_parts.h"
#include "catalog/steel_sections.h"
#include "platform/captioned.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kNoData = "データーが存在しません";

const std::array<const char*, kFlangeClasses> kClasses = {"10K", "5K",  "16K", "20K",
                                                          "30K", "40K", "63K"};

// The record of class k and size a, as the window holds it.
std::string record(int k, int a) {
  const FlangeSize& s = FlangeSizeRow(a);
  const std::string dims = s.dims[static_cast<std::size_t>(k)];
  return std::string(s.size) + "," + s.pipe + "," + (dims.empty() ? ",,,," : dims);
}

// A font of `points`, its height in pixels of the screen.
FontSpec font(const TwipsLayout& t, double points, bool bold) {
  FontSpec s;
  s.name = "ＭＳ Ｐゴシック";
  s.height = std::max(1, t.y(points * 20));
  s.weight = bold ? 700 : 400;
  return s;
}

}  // namespace

const char* flange_class_caption(int k) {
  return k >= 0 && k < kFlangeClasses ? kClasses[static_cast<std::size_t>(k)] : "";
}
const char* flange_size_caption(int a) {
  return a >= 0 && a < kFlangeSizes ? FlangeSizeRow(a).size : "";
}

FormFrang::FormFrang(Form1& owner) : DialogWindow(owner, "FormFrang") {
  form.SetCaption("フランジ");
  Framek = &AddCaptioned<Frame>(form, "Framek", "圧力");
  for (int k = 0; k < kFlangeClasses; ++k) {
    OptionButton& o = form.Add<OptionButton>("OptK", k);
    o.SetContainer(Framek);
    o.SetCaption(kClasses[static_cast<std::size_t>(k)]);
    OptK[static_cast<std::size_t>(k)] = &o;
  }
  FrameA = &AddCaptioned<Frame>(form, "FrameA", "呼び径");
  for (int a = 0; a < kFlangeSizes; ++a) {
    OptionButton& o = form.Add<OptionButton>("OptA", a);
    o.SetContainer(FrameA);
    o.SetCaption(FlangeSizeRow(a).size);
    OptA[static_cast<std::size_t>(a)] = &o;
  }
  OptK[0]->SetValue(true);
  OptA[0]->SetValue(true);
  Label1 = &form.Add<Label>("Label1");
  Label1->SetCaption(
      "呼び径　　鋼管外形　  F外径　      厚さ　   　　P.C.D 　  　穴数　   　　穴内径");
  for (int i = 0; i < 7; ++i) Lbl[static_cast<std::size_t>(i)] = &form.Add<Label>("Lbl", i);
  Labelk = &form.Add<Label>("Labelk");
  Labelcoment = &form.Add<Label>("Labelcoment");
  Command1 = &AddCaptioned<CommandButton>(form, "Command1", "戻る");
}

void Form_Load(FormFrang& w) {
  const ScreenMetrics screen = w.f.ui != nullptr ? w.f.ui->Screen() : ScreenMetrics{};
  const TwipsLayout t{std::max(screen.twips_per_pixel_x, 1), std::max(screen.twips_per_pixel_y, 1)};
  // The host sizes the client area: the outer design size less the caption.
  w.form.Move(0, 0, t.x(15660), std::max(1, t.y(4590) - screen.caption_height));
  t.place(*w.Framek, 600, 225, 6555, 855);
  t.place(*w.FrameA, 555, 1245, 14490, 1095);
  for (int k = 0; k < kFlangeClasses; ++k)
    t.place(*w.OptK[static_cast<std::size_t>(k)], 6555.0 / 7 * k + 50, 855 / 2.5, 615, 315);
  for (int a = 0; a < kFlangeSizes; ++a) {
    const bool second = a >= 18;
    t.place(*w.OptA[static_cast<std::size_t>(a)], 14490.0 / 19 * (second ? a - 18 : a) + 50,
            1095 / 4.5 * (second ? 2.5 : 1), 765, 225);
  }
  const FontSpec big = font(t, 14.25, true);
  w.Label1->SetFont(big);
  w.Label1->SetForeColor(kRed);
  t.place(*w.Label1, 1000, 2600, 14000, 360);
  w.Labelk->SetFont(big);
  w.Labelk->SetForeColor(kBlue);
  t.place(*w.Labelk, 200, 3000, 1000, 360);
  for (int i = 0; i < 7; ++i) {
    Label& l = *w.Lbl[static_cast<std::size_t>(i)];
    l.SetFont(big);
    l.SetForeColor(kBlue);
    t.place(l, 1200 + 1500 * i, 3000, 1400, 360);
  }
  w.Labelcoment->SetFont(font(t, 15.75, false));
  w.Labelcoment->SetForeColor(kRed);
  t.place(*w.Labelcoment, 960, 3660, 6000, 400);
  w.Command1->SetFont(font(t, 14.25, false));
  t.place(*w.Command1, 14055, 3555, 1260, 645);
  w.Command1->Click = [&w] { Command1_Click(w); };
  for (int k = 0; k < kFlangeClasses; ++k)
    w.OptK[static_cast<std::size_t>(k)]->Click = [&w, k] { OptK_Click(w, k); };
  for (int a = 0; a < kFlangeSizes; ++a)
    w.OptA[static_cast<std::size_t>(a)]->Click = [&w, a] { OptA_Click(w, a); };

  w.FrangSunpouHyou.clear();
  for (int k = 0; k < kFlangeClasses; ++k)
    for (int a = 0; a < kFlangeSizes; ++a) w.FrangSunpouHyou.push_back(record(k, a));
  w.ClassIndex = 0;
  w.SizeIndex = 0;
  FrangSunpouHyouji(w);
}

void OptK_Click(FormFrang& w, int index) {
  w.ClassIndex = index;
  FrangSunpouHyouji(w);
}

void OptA_Click(FormFrang& w, int index) {
  w.SizeIndex = index;
  FrangSunpouHyouji(w);
}

void Command1_Click(FormFrang& w) { HideForm(w.f.ui, w.form); }

void FrangSunpouHyouji(FormFrang& w) {
  SteelSectionRecord& s = SteelSection;
  w.Labelcoment->SetCaption("");
  if (w.f.Text1 != nullptr) w.f.Text1->SetText("");
  s.ZaiA = s.ZaiB = s.ZaiR = s.ZaiT = s.ZaiR2 = s.ZaiT1 = s.ZaiT2 = 0;
  w.Labelk->SetCaption(std::string("(") + flange_class_caption(w.ClassIndex) + ")");
  const std::size_t at = static_cast<std::size_t>(w.ClassIndex * kFlangeSizes + w.SizeIndex);
  std::vector<std::string> fields =
      split_cells(at < w.FrangSunpouHyou.size() ? w.FrangSunpouHyou[at] : std::string());
  fields.resize(std::max<std::size_t>(fields.size(), 7));
  bool complete = true;
  for (std::size_t i = 0; i < 7; ++i) {
    if (fields[i].empty()) {
      w.Labelcoment->SetCaption(kNoData);
      complete = false;
    }
    w.Lbl[i]->SetCaption(fields[i]);
  }
  if (!complete) return;
  s.ZaiA = CellNumber(fields[0]);
  s.ZaiB = CellNumber(fields[1]);
  s.ZaiR = CellNumber(fields[2]);
  s.ZaiT = CellNumber(fields[3]);
  s.ZaiR2 = CellNumber(fields[4]);
  s.ZaiT1 = CellNumber(fields[5]);
  s.ZaiT2 = CellNumber(fields[6]);
  if (w.f.Text1 != nullptr)
    w.f.Text1->SetText("　呼び径" + fields[0] + "　鋼管外径" + fields[1] + "　Ｆ外径" + fields[2] +
                       "  厚さ" + fields[3] + "　P.C.D" + fields[4] + "　穴数" + fields[5] +
                       "　穴径" + fields[6]);
}

// Every pick fills SteelSection at once: the menu arms the flange when the last one had a
// flange.
bool FormFrangShowModal(Form1& f) {
  LoadThenShowModal<FormFrang>(f.ui, f, Form_Load);
  return f.ui != nullptr;
}

}  // namespace vn
