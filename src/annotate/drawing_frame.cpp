#include "annotate/drawing_frame.h"

#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "annotate/text_fields.h"
#include "base/color.h"
#include "base/cp932.h"
#include "base/runtime_error.h"
#include "bom/table_editor.h"
#include "interaction/command_reset.h"
#include "model/extents.h"
#include "model/stores.h"
#include "model/zoom.h"
#include "select/segment_store.h"
#include "state/form1.h"
#include "state/pen_set.h"

namespace vn {

namespace {

const char* const kFrameFont = "ＭＳ 明朝";
constexpr int kMaxPartsRows = 43;

// A step of the frame that fails leaves out its own line or text; the rest is still built.
void step(const std::function<void()>& s) {
  try {
    s();
  } catch (const RuntimeError&) {
  }
}

void rule(Form1& f, double x1, double y1, double x2, double y2) {
  step([&] {
    set_pen_line(f, x1, y1, x2, y2);
    SenbunStock(f);
  });
}

void text(Form1& f, const std::string& t, double x, double y, double height) {
  step([&] {
    f.MojiTakasa = height;
    JMojiStock(f, 0, x, y, height, t);
  });
}

// A value fitted into its cell and stored at (x, y).
void fitted(Form1& f, const std::string& value, float base, std::uint8_t cells, double x,
            double y) {
  step([&] {
    const double t = WakuMojiTakasa(f, base, value, cells);
    text(f, f.MojiText, x, y, t);
  });
}

std::string trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string today_text() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d年%02d月%02d日 作成", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday);
  return buf;
}

}  // namespace

double WakuMojiTakasa(Form1& f, float base, const std::string& text, std::uint8_t cells) {
  f.MojiText = trimmed(text);
  const int n = MojiByteSu(f.MojiText);
  if (n == 0) return 0;
  const double t = static_cast<double>(static_cast<float>(cells * base)) / n;
  return static_cast<float>(t) > base ? base : t;
}

void ZumenWakuSakusei(Form1& f, double x0, double y0, double width) {
  const double W = width;
  const float H = static_cast<float>(W * 0.6785);
  const float h = H / 50;
  const double q = W * 0.25, r = q / 20;
  const double xL = x0 + W - q;
  f.MojiFont = kFrameFont;
  if (f.WakuGyouSu > kMaxPartsRows) f.WakuGyouSu = kMaxPartsRows;
  const std::int32_t N = f.WakuGyouSu;

  // The outer frame: bottom, right, top, left.
  const double xr = x0 + W, yt = y0 + H;
  rule(f, x0, y0, xr, y0);
  rule(f, xr, y0, xr, yt);
  rule(f, xr, yt, x0, yt);
  rule(f, x0, yt, x0, y0);
  // The title block's rows, from the right edge to its left edge, and its columns.
  for (int k : {1, 3, 4}) rule(f, xr, y0 + k * h, xL, y0 + k * h);
  for (std::int32_t k = 6; k <= N + 7; ++k) rule(f, xr, y0 + k * h, xL, y0 + k * h);
  const double top = y0 + (N + 7) * h;
  rule(f, xL, y0, xL, top);
  rule(f, xL + 2 * r, y0, xL + 2 * r, top);
  for (double c : {4.0, 12.0, 15.0, 17.0}) rule(f, xL + c * r, y0 + 6 * h, xL + c * r, top);

  f.MojiTakasa = 0.8 * r;
  f.MojiKakudo = 0;
  f.MojiHabaHi = 0.9;
  f.MojiIro = kCyan;
  const float xA = static_cast<float>(xL + 2 * r);
  const float xB = static_cast<float>(xA + 9 * r);
  const double label = 0.8 * r, head = y0 + 7 * h - 0.1 * h;
  text(f, "発注", xL + 0.2 * r, head, label);
  text(f, "符号", xA + 0.2 * r, head, label);
  text(f, "　品　　　名", xA + 3 * r, head, label);
  text(f, "材質", xA + 10.2 * r, head, label);
  text(f, "個数", xA + 13.2 * r, head, label);
  text(f, "摘　要", xA + 15.2 * r, head, label);
  text(f, "名", xL + 0.2 * r, y0 + 6 * h - 0.2 * r, label);
  text(f, "称", xL + 0.2 * r, y0 + 5 * h - 0.2 * r, label);
  text(f, "図番", xL + 0.2 * r, y0 + 0.9 * h, label);
  text(f, today_text(), xL + 2.2 * r, y0 + 3.9 * h, label);

  const float base = static_cast<float>(0.8 * r);
  for (std::int32_t i = 1; i <= N; ++i) {
    if (static_cast<std::size_t>(i - 1) >= f.BuhinHyou.size()) continue;  // no such entry
    const BuhinHyouRecord& row = f.BuhinHyou[static_cast<std::size_t>(i - 1)];
    const double yi = y0 + (i + 7) * h - 0.1 * h;
    fitted(f, row.Fugou, base, 4, xA + 0.2 * r, yi);
    fitted(f, row.Hinmei, base, 24, xA + 2.2 * r, yi);
    // A material or remark of two parts joined by "/" is drawn on two lines.
    auto two_line = [&](const std::string& value, double x, float whole_base) {
      const std::vector<std::string> parts = SplitFields(value, '/');
      if (parts.size() == 2) {
        fitted(f, parts[0], static_cast<float>(0.5 * r), 15, x, yi);
        fitted(f, parts[1], static_cast<float>(0.5 * r), 15, x, yi - 0.5 * r);
      } else {
        fitted(f, value, whole_base, 8, x, yi);
      }
    };
    two_line(row.Zaishitsu, xA + 10.1 * r, base);
    fitted(f, row.Kosuu, base, 3, xA + 13.2 * r, yi);
    two_line(row.Tekiyou, xA + 15.2 * r, static_cast<float>(r));
  }

  fitted(f, f.HyoudaiZuban, base, 16, xA + r, y0 + 0.9 * h);
  // The company and title lines are centred on xB, each character taken as wide as it is high.
  auto centred = [&](const std::string& value, double y) {
    step([&] {
      const double t = WakuMojiTakasa(f, base, value, 32);
      const double c = static_cast<double>(Utf8CharCount(f.MojiText));
      text(f, f.MojiText, xB - c * t / 2, y, t);
    });
  };
  centred(f.HyoudaiKaisha1, y0 + 2.8 * h);
  centred(f.HyoudaiKaisha2, y0 + 1.8 * h);
  centred(f.HyoudaiMeishou1, y0 + 5.8 * h);
  centred(f.HyoudaiMeishou2, y0 + 4.8 * h);
  cmdall_gotfocus(f);
}

void mnuWaku_Click(Form1& f) {
  zukeibackcolorreset(f);
  f.HyouMode = kHyouModeFrame;
  FormExShowModal(f);
  if (f.BuhinHyouKazu == 0) {
    f.BuhinHyouKazu = 8;
    f.BuhinHyou.assign(9, BuhinHyouRecord{});
    for (int k = 0; k < 8; ++k)
      f.BuhinHyou[static_cast<std::size_t>(k)].Fugou = std::to_string(k + 1);
  }
  f.WakuGyouSu = f.BuhinHyouKazu;
  ZentaiHani(f);
  const double W = 1.4 * (f.HaniXmax - f.HaniXmin);
  // Nothing drawn, or nothing with a width (a single point or vertical line): the frame takes
  // the view's width, as a frame of no width would be no frame at all.
  if (f.HaniAri == 0 || !(W > 0)) {
    if (f.HaniAri == 0) {
      ZumenWakuSakusei(f, 0, 0, f.GamenHaba);
    } else {
      const double w = f.GamenHaba;
      ZumenWakuSakusei(f, f.HaniXmin - 0.025 * w, f.HaniYmin - 0.025 * (w * f.GamenHi), w);
    }
    return;
  }
  const double x0 = f.HaniXmin - 0.025 * W;
  const double y0 = f.HaniYmin - 0.025 * (W * f.GamenHi);
  ZumenWakuSakusei(f, x0, y0, W);
}

}  // namespace vn
