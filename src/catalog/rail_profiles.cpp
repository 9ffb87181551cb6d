#include "catalog/rail_profiles.h"

#include <cmath>
#include <vector>

#include "annotate/symbol_weld.h"
#include "base/color.h"
#include "base/numeric.h"
#include "model/stores.h"
#include "platform/captioned.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

constexpr std::int32_t kRailBack = 0xC0FFC0;

struct RailRow {
  const char* caption;
  const char* profile;
};

// The right half of each section: millimetres, origin at the top centre of the head, y down.
const std::array<RailRow, kRailCount> kRails = {{
    {"JIS    6Kg ",
     "L,0,0,8.73,0,C,8.73,3.97,3.97,0,90,L,12.7,3.97,12.7,10.09323"
     ",C,11.11,10.09323,1.59,283,360,L,11.4677,11.6425,6.26,12.8448"
     ",C,7.33075,17.48277,4.76,103,177.95682,C,307.18,28.18,304.8,177.95682,182.04318"
     ",C,7.33075,38.87723,4.76,182.04381,257.00063,L,6.26,43.5152,24.6249,47.7551"
     ",C,24.4,48.72949,1,0,77,L,25.4,48.72949,25.4,49.8,C,24.4,49.8,1,270,360"
     ",L,0,50.8,24.4,50.8,0"},
    {"JIS    9Kg",
     "L,0,0,9.7,0,C,9.7,6.35,6.35,0,90,L,16.05,12.50982,16.05,6.35"
     ",C,14.46,12.50982,1.59,283,360,L,14.8177,14.0591,7.0064,15.8624"
     ",C,8.0772,20.50044,4.76,103,177.16507,C,307.75,35.34,304.8,177.16507,182.83493"
     ",C,8.0772,50.17956,4.76,182.83493,257,L,7.0064,54.8176,30.5177,60.2456"
     ",C,30.16,61.79481,1.59,0,77,L,31.75,61.79481,31.75,61.91,C,30.16,61.91,1.59,270,360"
     ",L,0,63.5,30.16,63.5,0"},
    {"JIS    10Kg",
     "L,0,0,10.715,0,C,10.715,6.35,6.35,0,90,L,17.065,6.35,17.065,13.05549"
     ",C,15.475,13.05549,1.59,283,360,L,15.8327,14.6047,7.2748,16.5805"
     ",C,8.3456,21.21847,4.76,103,177.00217,C,307.975,36.91,304.8,177.00217,182.99783"
     ",C,8.3456,52.60153,4.76,182.99783,257,L,7.2748,57.2395,32.1027,62.9715"
     ",C,31.745,64.52073,1.59,0,77,L,33.335,64.52073,33.335,65.08,C,31.745,65.08,1.59,270,360"
     ",L,0,66.67,31.745,66.67,0"},
    {"JIS    12Kg",
     "L,0,0,12.7,0,C,12.7,6.35,6.35,0,90,L,19.05,6.35,19.05,14.18722"
     ",C,17.46,14.18722,1.59,283,360,L,17.8177,15.7365,9.1262,17.7431"
     ",C,10.55464,23.9303,6.35,103,176.89617,C,308.56683,40.09,304.8,176.89618,182.56329"
     ",C,10.41545,53.43757,6.35,182.56329,257,L,8.987,59.6248,33.6927,65.3286"
     ",C,33.335,66.87781,1.59,0,77,L,34.925,66.87781,34.925,68.26,C,33.335,68.26,1.59,270,360"
     ",L,0,69.85,33.335,69.85,0"},
    {"JIS    15Kg",
     "L,0,0,13.49,0,C,13.49,7.94,7.94,0,90,L,21.43,7.94,21.43,16.00775"
     ",C,19.84,16.00775,1.59,283,360,L,20.1977,17.557,9.709,19.9785"
     ",C,11.1374,26.16576,6.35,103,176.28897,C,308.96161,45.48274,304.8,176.28897,183.1502"
     ",C,10.96261,61.88389,6.35,183.1502,257,L,9.5342,68.0711,38.4527,74.7475"
     ",C,38.095,76.29675,1.59,0,77,L,39.685,76.29675,39.685,77.78,C,38.095,77.78,1.59,270,360"
     ",L,0,79.37,38.095,79.37,0"},
    {"JIS    22Kg",
     "L,0,0,17.46,0,C,17.46,7.94,7.94,0,90,L,25.4,7.94,25.4,19.8612"
     ",C,23.81,19.8612,1.59,283,360,L,24.1677,21.4105,11.1562,24.4144"
     ",C,12.58466,30.60163,6.35,103,175.60324,C,310.15635,53.48161,304.8,175.60324,183.8129"
     ",C,12.36696,73.32811,6.35,183.8129,257,L,10.9385,79.5154,45.5977,87.5171"
     ",C,45.24,89.0663,1.59,0,77,L,46.83,89.0663,46.83,92.07,C,45.24,92.07,1.59,270,360"
     ",L,0,93.66,45.24,93.66,0"},
    {"30Kg   rail",
     "L,0,0,22.225,0,C,22.225,7.94,7.94,0,90,L,30.165,7.94,30.165,22.72112"
     ",C,28.575,22.72112,1.59,283,360,L,28.9327,24.2704,12.1543,28.144"
     ",C,13.58271,34.33122,6.35,103,175.11809,C,310.95,59.73,304.8,175.11809,184.87994"
     ",C,13.58184,85.11858,6.35,184.87994,257,L,12.1534,91.3058,52.7427,100.6766"
     ",C,52.385,102.22585,1.59,0,77,L,53.975,102.22585,53.975,106.36"
     ",C,52.385,106.36,1.59,270,360,L,0,107.95,52.385,107.95,0"},
    {"37Kg   rail",
     "L,0,0,23.415,0,C,23.415,7.94,7.94,0,90,L,31.355,7.94,31.355,27.6164"
     ",C,29.765,27.6164,1.59,283,360,L,30.1227,29.1656,13.1793,33.0773"
     ",C,14.6077,39.2646,6.35,103,174.3851,C,311.6258,68.4652,304.8,174.3851,185.6148"
     ",C,14.6077,97.6654,6.35,185.6148,257,L,13.1793,103.8527,59.8877,114.6362"
     ",C,59.53,116.1854,1.59,0,77,L,61.12,116.1854,61.12,120.65,C,59.53,120.65,1.59,270,360"
     ",L,0,122.24,59.53,122.24,0"},
    {"40Kg N rail",
     "L,0,0,18.5868,0,C,18.5868,13,13,1.4321,90,L,31.5828,12.6751,31.9461,27.2067"
     ",C,28.947,27.2816,3,289.9831,360,C,28.947,27.2816,3,0,1.4321"
     ",L,29.9722,30.101,11.7225,36.7373,C,13.773,42.376,6,109.9831,176.7944"
     ",C,507,70,500,176.7944,184.3817,C,23.4176,107.0545,15,184.3817,250.0169"
     ",L,18.2914,121.1514,37.9137,128.2868,C,43.0398,114.1899,15,250.0169,263.6598"
     ",L,41.3834,129.0982,59.2209,131.0801,C,59,133.0676,2,0,83.6598,L,61,133.0679,61,138"
     ",C,59,138,2,270,360,L,0,140,59,140,0"},
    {"50Kg   rail",
     "L,0,0,20.5221,0,C,20.5221,11.11,11.11,5,90,L,31.5898,10.1417,33.8187,35.618"
     ",C,32.2348,35.7566,1.59,285,360,C,32.2348,35.7566,1.59,0,5"
     ",L,32.6463,37.2925,15.0793,41.9995,C,17.1343,49.669,7.94,105,172.6001"
     ",C,261.145,81.36,254,172.6001,187.2634,C,17.0595,112.4697,7.94,187.2634,257"
     ",L,15.2734,120.2062,62.2677,131.0558,C,61.91,132.6049,1.59,0,77"
     ",L,63.5,142.87,63.5,132.6049,C,61.91,142.87,1.59,270,360,L,0,144.46,61.91,144.46,0"},
    {"50Kg N rail",
     "L,0,0,18.8914,0,C,18.8914,13,13,1.4321,90,L,31.8873,12.6751,32.4641,35.7438"
     ",C,30.4647,35.7938,2,289.9831,360,C,30.4647,35.7938,2,0,1.4321"
     ",L,31.1482,37.6734,12.1765,44.5722,C,14.2269,50.211,6,109.9831,176.8914"
     ",C,507.5,77,500,176.8914,184.5869,C,24.0533,115.7857,15,184.5869,250.0169"
     ",L,18.9272,129.8826,43.2916,138.7424,C,50.1265,119.9465,20,250.0169,263.6598"
     ",L,47.9178,139.8242,61.7209,141.3579,C,61.5,143.3456,2,0,83.6598"
     ",L,63.5,143.3456,63.5,151,C,61.5,151,2,270,360,L,0,153,61.5,153,0"},
    {"60Kg    rail",
     "L,0,0,19.5,0,C,19.5,13,13,0,90,L,32.5,13,32.5,36.9711,C,27.5,36.9711,5,284.0362,360"
     ",L,28.7127,41.8218,23.9204,43.0199,C,28.5285,61.4526,19,104.0362,175.8215"
     ",C,508.25,96.5,500,175.8215,184.1663,C,28.5211,131.4455,19,184.1663,255.9638"
     ",L,23.9129,149.8782,70.2276,161.4569,C,69.5,164.3673,3,0,75.9638"
     ",L,72.5,164.3673,72.5,172,C,70.5,172,2,270,360,L,0,174,70.5,174,0"},
}};

// An angle brought into 0..360 when the mirror made it negative.
double positive(double a) { return a < 0 ? a + 360 : a; }

void line(Surface* target, double x1, double y1, double x2, double y2) {
  if (target == nullptr) return;
  target->MoveTo(ToInt32(x1), ToInt32(y1));
  target->LineTo(ToInt32(x2), ToInt32(y2));
}

}  // namespace

const char* rail_caption(int k) {
  return k >= 0 && k < kRailCount ? kRails[static_cast<std::size_t>(k)].caption : "";
}

FormRail::FormRail(Form1& owner) : DialogWindow(owner, "FormRail") {
  form.SetCaption("JISレール");
  form.BackColor = kRailBack;
  form.BorderStyle = 3;
  PicRail = &form.Add<PictureBox>("PicRail");
  PicRail->SetTabStop(false);
  CmdEnd = &AddCaptioned<CommandButton>(form, "CmdEnd", "戻る");
  OptRail[0] = &form.Add<OptionButton>("OptRail", 0);
  OptRail[0]->Style = true;
}

void Form_Load(FormRail& d) {
  const ScreenMetrics screen = d.f.ui != nullptr ? d.f.ui->Screen() : ScreenMetrics{};
  const int w = static_cast<int>(std::lround(0.6 * screen.width));
  const int h = static_cast<int>(std::lround(0.8 * screen.height));
  d.form.Move((screen.width - w) / 2, (screen.height - h) / 2, w, h);
  // The inner width: a fixed dialog's borders taken off.
  d.RailHaba = w - 8;
  const double W = d.RailHaba;
  auto at = [](Control& c, double l, double t, double cw, double ch) {
    c.Move(static_cast<int>(std::lround(l)), static_cast<int>(std::lround(t)),
           static_cast<int>(std::lround(cw)), static_cast<int>(std::lround(ch)));
  };
  d.PicRail->Move(0, 0, d.RailHaba, h - 8 - screen.caption_height);
  d.PicRail->SetBackColor(kRailBack);
  d.PicRail->surface().ScalePixels();
  at(*d.CmdEnd, 0.3 * W, 0.1 * W, 0.1 * W, 0.05 * W);
  FontSpec font;
  font.height = std::max(1, static_cast<int>(std::lround(0.025 * W * 96 / 72)));
  for (int k = 0; k < kRailCount; ++k) {
    if (k > 0) {
      d.OptRail[static_cast<std::size_t>(k)] = &d.form.Add<OptionButton>("OptRail", k);
      d.OptRail[static_cast<std::size_t>(k)]->Style = true;
    }
    OptionButton& o = *d.OptRail[static_cast<std::size_t>(k)];
    at(o, 10, 0.05 * W * (k + 1), 0.2 * W, 0.05 * W);
    o.SetFont(font);
    o.SetCaption(kRails[static_cast<std::size_t>(k)].caption);
    o.SetVisible(true);
    o.Click = [&d, k] { OptRail_Click(d, k); };
    d.f.WelKeijou[static_cast<std::size_t>(k)] = kRails[static_cast<std::size_t>(k)].profile;
  }
  d.CmdEnd->Click = [&d] { CmdEnd_Click(d); };
}

void OptRail_Click(FormRail& d, int index) {
  Surface& s = d.PicRail->surface();
  s.Cls();
  RailKeijouPrint(d.f, &s, d.f.WelKeijou[static_cast<std::size_t>(index)],
                  static_cast<float>(0.6 * d.RailHaba), 10, 3.5f);
  d.form.SetFocus(*d.CmdEnd);
  d.Chosen = true;
}

void CmdEnd_Click(FormRail& d) { HideForm(d.f.ui, d.form); }

bool FormRailShowModal(Form1& f) {
  const auto d = LoadThenShowModal<FormRail>(f.ui, f, Form_Load);
  return f.ui != nullptr && d->Chosen;
}

void RailKeijouPrint(WeldSymbolBuffers& b, Surface* target, const std::string& shape, float ox,
                     float oy, float scale) {
  WelBufferClear(b);
  if (shape.empty()) return;
  const ShapeItems items(shape);
  auto num = [&](long long i) { return items.number(i); };
  if (target != nullptr) target->SetForeColor(kBlue);
  long long m = 0;
  while (items.element(m)) {
    if (items.item(m) == "L") {
      const double x1 = num(m + 1), y1 = num(m + 2), x2 = num(m + 3), y2 = num(m + 4);
      line(target, ox + x1 * scale, oy + y1 * scale, ox + x2 * scale, oy + y2 * scale);
      line(target, ox - x1 * scale, oy + y1 * scale, ox - x2 * scale, oy + y2 * scale);
      WelLineAppend(b, x1, y1, x2, y2);
      WelLineAppend(b, -x1, y1, -x2, y2);
      m += 5;
    } else {
      const double cx = num(m + 1), cy = num(m + 2), r = num(m + 3);
      const double a1 = num(m + 4), a2 = num(m + 5);
      const double m1 = positive(180 - a2), m2 = positive(180 - a1);
      draw_shape_arc(target, ox + cx * scale, oy + cy * scale, r * scale, a1, a2, kPi);
      draw_shape_arc(target, ox - cx * scale, oy + cy * scale, r * scale, m1, m2, kPi);
      WelArcAppend(b, cx, cy, r, a1, a2);
      WelArcAppend(b, -cx, cy, r, m1, m2);
      m += 6;
    }
  }
}

void RailZukeiStock(Form1& f, double x, double y) {
  for (std::int32_t i = 0; i < f.WelEnKazu; ++i) {
    const WelRecord& r = f.WelEn[static_cast<std::size_t>(i)];
    set_pen_arc(f, x + r.x, y - r.y, r.r, r.kaishi, r.shuuryou);
    EnStock(f);
  }
  for (std::int32_t i = 0; i < f.WelSenKazu; ++i) {
    const WelRecord& r = f.WelSen[static_cast<std::size_t>(i)];
    set_pen_line(f, x + r.x, y - r.y, x + r.x2, y - r.y2);
    SenStock(f);
  }
}

}  // namespace vn
