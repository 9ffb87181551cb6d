// The material records: the parts collected as automatic nesting collects them, each part's
// tagged texts read into its record, the plate sizes and weight worked out from its contour.
#include "nest/material_records.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "base/numeric.h"
#include "nc/nc_path.h"
#include "nest/auto_nesting.h"
#include "nest/nesting.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "state/form1.h"
#include "state/kinds.h"
#include "state/state_codes.h"

namespace vn {

std::vector<ZaiRecord> ZaiHyou;

namespace {

// The marks the tags set while one part's texts are read.
struct TagMarks {
  bool plate = false;
  bool size_x = false;
  bool size_y = false;
  bool unit_weight = false;
};

template <class States>
void dissolve(States& states, std::int32_t last) {
  for (std::int32_t i = 1; i <= last; ++i)
    if (IsGroopCode(states[i])) states[i] = kJoutaiPlain;
}

// Every group of the drawing dissolved, wherever its members lie.
void dissolve_every_group(Form1& f) {
  dissolve(f.TenJoutai, f.TenSaigo);
  dissolve(f.SenJoutai, f.SenSaigo);
  dissolve(f.EnJoutai, f.EnSaigo);
  for (std::int32_t i = 1; i <= f.MojiKazu; ++i)
    if (IsGroopCode(f.JMojiTable[i].Joutai)) f.JMojiTable[i].Joutai = kJoutaiPlain;
}

std::string trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

void read_tag(ZaiRecord& r, TagMarks& m, const std::string& text) {
  const std::string s = trimmed(text);
  if (s.empty()) return;
  const std::string value = s.substr(1);
  switch (std::toupper(static_cast<unsigned char>(s[0]))) {
    case 'P': r.BuhinBangou = value; break;
    case '-': r.Zaishitsu = value; break;
    case 'T': r.Itaatsu = value, m.plate = true; break;
    case ',': r.Itaatsu = value, m.plate = false; break;
    case 'X':
    case 'L':
    case '.': r.SunpouX = value, m.size_x = true; break;
    case 'Y':
    case '^':
    case ';': r.SunpouY = value, m.size_y = true; break;
    case ':': r.Hacchuusaki = value; break;
    case 'N': r.Kazu = value; break;
    case 'W': r.Tanjuu = value, m.unit_weight = true; break;
    case '*': r.Bikou = value; break;
    case '/': r.Hinmei = value; break;
    case '+': r.Jouken = value; break;
    default: break;  // a text that begins with no known tag letter is ignored
  }
}

double density_of(const std::string& material) {
  if (material.empty()) return 7.85;
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(material[0])));
  if (c == 'b') return 8.5;
  if (c == 'a') return 2.7;
  return 7.85;
}

double tenth(double v) { return std::floor(v * 10 + 0.5) / 10; }

// The sizes and weight of a plate part. False when its thickness or unit weight is no number.
bool plate_sizes(ZaiRecord& r, const TagMarks& m, const NestPart& head) {
  r.ItaFlag = ItaFlag::Plate;
  const std::optional<double> t = WholeNumber(r.Itaatsu);
  double x = 0, y = 0;
  if (head.EnFlag == EnFlag::Round) {
    const double d = tenth(head.Chokkei);
    r.SunpouX = "φ" + FormatGeneral(d);
    r.SunpouY = "φ";
    x = y = d;
  } else {
    if (!m.size_x) {
      x = tenth(static_cast<double>(head.Xmax) - head.Xmin);
      r.SunpouX = FormatGeneral(x);
    }
    if (!m.size_y) {
      y = static_cast<float>(tenth(static_cast<double>(head.Ymax) - head.Ymin));
      r.SunpouY = FormatSingle(y);
    }
  }
  if (!t) return false;
  const std::optional<double> unit =
      m.unit_weight ? WholeNumber(r.Tanjuu) : std::optional<double>(0);
  if (!unit) return false;
  const std::optional<double> n = WholeNumber(r.Kazu);
  if (!(*t > 0 && x > 0 && y > 0 && n)) return true;
  if (m.unit_weight) r.Juuryou = static_cast<float>(std::floor(*n * *unit * 100) / 100);
  else
    r.Juuryou =
        static_cast<float>(std::floor(*n * 100 * y * x * *t * density_of(r.Zaishitsu)) / 100000000);
  return true;
}

}  // namespace

void ZaiSakusei(Form1& f) {
  f.NestCellSize = 0;
  ZaiHyou.assign(kZaiHyouUpper + 1, ZaiRecord{});
  dissolve_every_group(f);
  std::string refused;
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("zaisakusei  "), [&] {
    NcPathClear(f);
    f.NestPartTable.Fresh(kNestLastColumn, 0);
    f.NestMode = NestMode::OnSheet;
    if (f.Texty != nullptr) f.Texty->SetText("0");
    f.NestSukima = 0;
    NestBuhinShuushuu(f, true);
    if (f.NestPartKazu > kZaiMaxRecords) f.NestPartKazu = kZaiMaxRecords;
    for (std::int32_t k = 1; k <= f.NestPartKazu; ++k) {
      const NestPart head = f.NestPartTable(k - 1, 0);
      ZaiRecord& r = ZaiHyou[static_cast<std::size_t>(k)];
      TagMarks m;
      for (std::int32_t i = 0; i <= f.JMojiKazu && i <= f.JMojiTable.Upper(); ++i)
        if (f.JMojiTable[i].Joutai == head.Groop) read_tag(r, m, f.JMojiTable[i].Text);
      if (!m.plate) {
        r.ItaFlag = ItaFlag::Other;
        continue;
      }
      if (!plate_sizes(r, m, head)) {
        // One part's bad number must not cost the others their records.
        refused += (refused.empty() ? "" : "\r\n") + std::to_string(k) + "番 " + r.BuhinBangou +
                   ": 板厚か単重が数値ではありません(T" + r.Itaatsu + " W" + r.Tanjuu + ")";
      }
    }
  });
  dissolve_every_group(f);
  if (!refused.empty() && f.Text1 != nullptr) f.Text1->SetText(refused);
}

}  // namespace vn
