#include "drawing_fixture.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "base/numeric.h"
#include "model/geometry.h"
#include "model/tables.h"

namespace vn::test {

FileWindow::FileWindow() : Scenario(TablesOnly{}) {
  f->MainForm = &form;
  form.Move(0, 0, 1000, 800);
  f->Text1 = &form.Add<TextBox>("Text1");
  f->lblStatus = &form.Add<Label>("lblStatus");
  f->Optback = &form.Add<OptionButton>("Optback");
  f->Optgo = &form.Add<OptionButton>("Optgo");
  f->Optclear = &form.Add<OptionButton>("Optclear");
  f->Commandjibairitu = &form.Add<CommandButton>("Commandjibairitu");
  f->Optback->SetEnabled(false);
  f->Optgo->SetEnabled(false);
  f->Groopkk = 10;
}

// The window goes before the form it reports to.
FileWindow::~FileWindow() { f.reset(); }

long long AddLine(Form1& f, double x1, double y1, double x2, double y2, std::uint8_t type,
                  std::int32_t colour, std::int32_t state) {
  const long long i = ++f.SenKazu;
  redim_lines(f, i);
  f.SenSaigo = f.SenKazu;
  f.SenJoutai[i] = state;
  f.SenX1[i] = x1;
  f.SenY1[i] = y1;
  f.SenX2[i] = x2;
  f.SenY2[i] = y2;
  const auto ks = SenKakudoSeppen(x1, y1, x2, y2);
  f.SenKakudoArr[i] = ks.SenKakudo;
  f.SenSeppenArr[i] = Round15(ks.SenSeppen);
  f.SenIro[i] = colour;
  f.SenSenshu[i] = type;
  return i;
}

long long AddCircle(Form1& f, double cx, double cy, double r, double a0, double a1,
                    std::int32_t state, double seam) {
  const long long i = ++f.EnKazu;
  redim_circles(f, i);
  f.EnSaigo = f.EnKazu;
  f.EnJoutai[i] = state;
  f.EnIro[i] = 0xFF00;
  f.EnCX[i] = cx;
  f.EnCY[i] = cy;
  f.EnR[i] = r;
  f.EnKaishiKaku[i] = a0;
  f.EnShuuryouKaku[i] = a1;
  f.EnZentaiKaku[i] = seam;
  const double k = Pai() / 180;
  f.EnSX[i] = Round15(cx + r * std::cos(a0 * k));
  f.EnSY[i] = Round15(cy + r * std::sin(a0 * k));
  f.EnEX[i] = Round15(cx + r * std::cos(a1 * k));
  f.EnEY[i] = Round15(cy + r * std::sin(a1 * k));
  f.EnSenshu[i] = 3;
  return i;
}

long long AddPoint(Form1& f, double x, double y, std::int16_t state, double colour) {
  const long long i = ++f.TenKazu;
  redim_points(f, i);
  f.TenSaigo = f.TenKazu;
  f.TenJoutai[i] = state;
  f.TenX[i] = x;
  f.TenY[i] = y;
  f.TenIro[i] = colour;
  return i;
}

long long AddText(Form1& f, const std::string& text, double x, double y, std::int16_t state,
                  const std::string& font) {
  const long long i = ++f.JMojiKazu;
  redim_texts(f, i);
  f.MojiKazu = f.JMojiKazu;
  JMojiRecord& m = f.JMojiTable[i];
  m.X = x;
  m.Y = y;
  m.Kakudo = 30;
  m.Takasa = 3.5;
  m.HabaHi = 0.8;
  m.Text = text;
  m.Joutai = state;
  m.Font = font;
  m.Iro = 0xFFFFFF;
  return i;
}

int AddDimension(Form1& f, int kind, double x0) {
  for (int n = 1; n <= 199; ++n) {
    SunpouRecord& d = f.SunpouHyou(kind, n);
    if (d.Joutai != kJoutaiErased) continue;
    d.Joutai = kJoutaiPlain;
    d.A = 90;
    d.B = 12.5;
    d.P1 = {x0, 1};
    d.P2 = {x0 + 2, 3};
    d.P3 = {x0 + 4, 5};
    d.P4 = {x0 + 6, 7};
    d.P5 = {x0 + 8, 9};
    d.P6 = {0, 0};
    d.P7 = {3, 0};
    d.P8 = {0.1, -0.05};
    d.C = 4.25;
    d.ChiMoji = "123.45";
    d.ChiMoji.resize(20, ' ');
    d.Bairitu = 1.5;
    d.Moji = "φ,（参考）";
    return n;
  }
  return 0;
}

int AddBlock(Form1& f, float x0) {
  for (int b = 1; b <= kLastUserBlock; ++b) {
    Block3DRecord& blk = f.Block3DTable[b];
    if (blk.Joutai != Block3DJoutai::Free) continue;
    blk.Joutai = Block3DJoutai::Shown;
    blk.Kata = BlockKata::ThickPlate;
    blk.ChoutenKazu = 4;
    blk.Iro = 0xFF00FF;
    blk.SenShu = 1;
    blk.Hankei = 6.0;
    blk.TojiFlag = BlockFlag::Yes;
    blk.AnaFlag = BlockFlag::No;
    blk.AnaTenKazu = 0;
    // Values no builder writes: the file carries the two flags unchanged whatever they hold.
    blk.ChuusinFlag = 7;
    blk.TsuikaSenFlag = -1;
    blk.KazuA = 1;
    blk.KazuB = 2;
    blk.KazuC = 3;
    blk.KazuD = 4;
    for (int k = 1; k <= 4; ++k) {
      blk.Chouten[k] = {x0 + k,
                        2.5f * k,
                        -1.0f * k,
                        static_cast<std::uint8_t>(k),
                        static_cast<std::int16_t>(k * 10),
                        static_cast<std::int16_t>(k + 1)};
    }
    blk.Chouten[2010] = {9, 9, 9, 9, -9, 9};
    ++f.Block3DKazu;
    // A solid of a drawing has its projection in the line table, as a read one gets.
    if (f.Up.BLOCK0DRAW != nullptr) f.Up.BLOCK0DRAW(f, static_cast<std::uint8_t>(b));
    return b;
  }
  return 0;
}

void EmptyDrawing(Form1& f) {
  f.SenKazu = f.SenSaigo = 0;
  f.EnKazu = f.EnSaigo = 0;
  f.TenKazu = f.TenSaigo = 0;
  f.JMojiKazu = f.MojiKazu = 0;
  redim_lines(f, 0);
  redim_circles(f, 0);
  redim_points(f, 0);
  redim_texts(f, 0);
  f.SunpouHyou.Clear();
  for (int b = 0; b <= kLastUserBlock; ++b) f.Block3DTable[b] = Block3DRecord{};
  f.Block3DKazu = 0;
  f.ZukeiTotal = 0;
  f.MaeMojiKazu = 0;
}

void BuildFixture(Form1& f, bool with_block) {
  EmptyDrawing(f);
  for (std::uint8_t t = 0; t <= 4; ++t)
    AddLine(f, 0.0 - 10.0 * t + 0.0, 0.5, 100.0 + t, 20.25 * t, t, 0x0000FF * (t + 1), 1);
  AddLine(f, 0, 0, 0, 50, 0, 0xFFFF, 12);    // vertical, group 12
  AddLine(f, 0, 50, 40, 50, 2, 0xFFFF, 15);  // horizontal, group 15
  AddLine(f, 3.25, -7.5, 999999.5, 12, 4, 0xFF, 12);
  AddCircle(f, 10, 10, 5, 0, 360);                    // full circle
  AddCircle(f, -20, 30, 7.5, 45, 405 - 360, 15, 45);  // full circle cut at 45 degrees
  AddCircle(f, 50, -25, 12.125, 30, 150);             // arc
  AddCircle(f, 0, 0, 999999, 270, 90, 12);            // arc over the seam at 0 degrees
  AddPoint(f, 1.5, 2.5);
  AddPoint(f, -3, 4, 12, 65280);
  AddPoint(f, 1e7, -2, 1, 16777215);  // points are kept whatever their place
  AddText(f, "寸法テキスト①", 10, 20);
  AddText(f, "ﾊﾝｶｸ and ASCII", -5, 7.25, 15, "ＭＳ 明朝");
  AddText(f, "123.45", 0, 0, 3 * 200 + 1);  // a dimension's number text
  AddText(f, "グループ", 8, 9, 12);
  AddDimension(f, 3, 100);
  if (with_block) AddBlock(f, 5.5f);
}

namespace {

template <class T>
bool same(const T& a, const T& b) {
  return a == b;
}

}  // namespace

std::string SavedTablesDiffer(const Form1& a, const Form1& b) {
  std::ostringstream o;
  auto diff = [&](const char* what, long long i) {
    o << what << " " << i;
    return o.str();
  };
  if (a.SenKazu != b.SenKazu) return diff("SenKazu", a.SenKazu - b.SenKazu);
  for (long long i = 1; i <= a.SenKazu; ++i) {
    if (a.SenJoutai[i] != b.SenJoutai[i] || a.SenX1[i] != b.SenX1[i] || a.SenY1[i] != b.SenY1[i] ||
        a.SenX2[i] != b.SenX2[i] || a.SenY2[i] != b.SenY2[i] ||
        a.SenKakudoArr[i] != b.SenKakudoArr[i] || a.SenSeppenArr[i] != b.SenSeppenArr[i] ||
        a.SenIro[i] != b.SenIro[i] || a.SenSenshu[i] != b.SenSenshu[i])
      return diff("line", i);
  }
  if (a.EnKazu != b.EnKazu) return diff("EnKazu", a.EnKazu - b.EnKazu);
  for (long long i = 1; i <= a.EnKazu; ++i) {
    if (a.EnJoutai[i] != b.EnJoutai[i] || a.EnCX[i] != b.EnCX[i] || a.EnCY[i] != b.EnCY[i] ||
        a.EnR[i] != b.EnR[i] || a.EnKaishiKaku[i] != b.EnKaishiKaku[i] ||
        a.EnShuuryouKaku[i] != b.EnShuuryouKaku[i] || a.EnSX[i] != b.EnSX[i] ||
        a.EnSY[i] != b.EnSY[i] || a.EnEX[i] != b.EnEX[i] || a.EnEY[i] != b.EnEY[i] ||
        a.EnIro[i] != b.EnIro[i] || a.EnSenshu[i] != b.EnSenshu[i])
      return diff("circle", i);
  }
  if (a.TenKazu != b.TenKazu) return diff("TenKazu", a.TenKazu - b.TenKazu);
  for (long long i = 1; i <= a.TenKazu; ++i) {
    if (a.TenJoutai[i] != b.TenJoutai[i] || a.TenX[i] != b.TenX[i] || a.TenY[i] != b.TenY[i] ||
        a.TenIro[i] != b.TenIro[i])
      return diff("point", i);
  }
  if (a.JMojiKazu != b.JMojiKazu) return diff("JMojiKazu", a.JMojiKazu - b.JMojiKazu);
  for (long long i = 1; i <= a.JMojiKazu; ++i) {
    const JMojiRecord &x = a.JMojiTable[i], &y = b.JMojiTable[i];
    if (x.X != y.X || x.Y != y.Y || x.Kakudo != y.Kakudo || x.Takasa != y.Takasa ||
        x.HabaHi != y.HabaHi || x.Text != y.Text || x.Joutai != y.Joutai || x.Font != y.Font ||
        x.Iro != y.Iro)
      return diff("text", i);
  }
  for (int k = 1; k <= 8; ++k) {
    for (int n = 1; n <= 199; ++n) {
      const SunpouRecord &x = a.SunpouHyou(k, n), &y = b.SunpouHyou(k, n);
      auto eq = [](const SunpouPoint& p, const SunpouPoint& q) { return p.X == q.X && p.Y == q.Y; };
      if (x.Joutai != y.Joutai || x.A != y.A || x.B != y.B || !eq(x.P1, y.P1) || !eq(x.P2, y.P2) ||
          !eq(x.P3, y.P3) || !eq(x.P4, y.P4) || !eq(x.P5, y.P5) || !eq(x.P7, y.P7) ||
          !eq(x.P8, y.P8) || x.C != y.C || x.ChiMoji != y.ChiMoji || x.Bairitu != y.Bairitu ||
          x.Moji != y.Moji)
        return diff("dimension", k * 200 + n);
    }
  }
  for (int bn = 1; bn <= kLastUserBlock; ++bn) {
    const Block3DRecord &x = a.Block3DTable[bn], &y = b.Block3DTable[bn];
    if (x.Joutai != y.Joutai || x.Kata != y.Kata || x.ChoutenKazu != y.ChoutenKazu ||
        x.Iro != y.Iro || x.SenShu != y.SenShu || x.Hankei != y.Hankei ||
        x.TojiFlag != y.TojiFlag || x.AnaFlag != y.AnaFlag || x.AnaTenKazu != y.AnaTenKazu ||
        x.ChuusinFlag != y.ChuusinFlag || x.TsuikaSenFlag != y.TsuikaSenFlag || x.KazuA != y.KazuA ||
        x.KazuB != y.KazuB || x.KazuC != y.KazuC || x.KazuD != y.KazuD)
      return diff("block", bn);
    for (int k = 0; k <= kChoutenUpper; ++k) {
      const Block3DPoint &p = x.Chouten[k], &q = y.Chouten[k];
      if (p.X != q.X || p.Y != q.Y || p.Z != q.Z || p.Tag != q.Tag || p.Code != q.Code ||
          p.Link != q.Link)
        return diff("block vertex", bn * 10000 + k);
    }
  }
  return "";
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace vn::test
