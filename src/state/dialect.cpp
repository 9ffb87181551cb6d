#include "state/dialect.h"

#include <array>

#include "state/kinds.h"

namespace vn {

namespace {

using M = MachineMaker;

// What every maker's row says alike: its code, maker, direction and lead-in text; the outer
// contour compensates right on a counter-clockwise machine and left on a clockwise one, the
// inner contours and holes left on both.
constexpr MachineRow maker_row(std::uint8_t code, MachineMaker maker, bool clockwise,
                               std::string_view lead_in_text) {
  MachineRow r;
  r.code = code;
  r.maker = maker;
  r.clockwise = clockwise;
  r.lead_in_text = lead_in_text;
  r.outer_compensation = clockwise ? "G41" : "G42";
  r.inner_compensation = "G41";
  return r;
}

// A Mitsubishi machine with its two header lines and its marking macro (the same with the 40CF
// flag set unless the row says otherwise).
constexpr MachineRow mitsubishi(std::uint8_t code, bool clockwise, std::string_view line_501,
                                std::string_view line_502, std::string_view marking) {
  MachineRow r = maker_row(code, M::Mitsubishi, clockwise, "3");
  r.sub_programs = true;
  r.typed_joint = true;
  r.punch_reading = PunchReading::MacroBeamOff;
  r.line_501 = line_501;
  r.line_502 = line_502;
  r.marking = r.marking_40cf = marking;
  return r;
}

// The Shibuya writer puts a punch as the 1 mm circle about the point on either machine, so
// either reads it back as a punch.
constexpr MachineRow shibuya(std::uint8_t code, bool clockwise) {
  MachineRow r = maker_row(code, M::Shibuya, clockwise, "3");
  r.punch_reading = PunchReading::SmallCircle;
  return r;
}

// Counter-clockwise Komatsu machines compensate right and enter and leave their outer contours
// by clockwise arcs; the clockwise ones the other way round.
constexpr MachineRow komatsu(std::uint8_t code, bool clockwise, bool subs) {
  MachineRow r = maker_row(code, M::Komatsu, clockwise, "8");
  r.sub_programs = subs;
  r.outer_arc = clockwise ? "G03" : "G02";
  return r;
}

constexpr std::array<MachineRow, 10> make_rows() {
  std::array<MachineRow, 10> rows{};

  MachineRow& hvp = rows[NcKishu::MitsubishiHvp] =
      mitsubishi(NcKishu::MitsubishiHvp, false, "#501=107", "#502=109", "M98P9080");
  hvp.marking_40cf = "M98P9119";
  hvp.m110_with_40cf = true;
  hvp.ctrl_clockwise_holes = true;
  hvp.f5_text = "m99";
  hvp.menu = {"mnuHVP", 3, 0, "　　三菱(HVP35CX)", "●三菱( HVP35CX)", "　　三菱(HVP35CX)",
              "三菱レーザ(HVP35CX).Ctrlで丸穴右回り", "NCは三菱( HVP35CX)です"};
  hvp.menu_model = {"mnu40CFL", 2, 1, "　　三菱(40CF反時計回り)", "●三菱( 40CF反時計回り)",
                    "　　三菱(40CF反時計回り)", "三菱レーザ(40CF).Ctrlで丸穴右回り", ""};

  // The 40CF flag stays as it was when this item is chosen, and the counter-clockwise writer
  // still follows it with "M110".
  MachineRow& plain = rows[NcKishu::Mitsubishi] =
      mitsubishi(NcKishu::Mitsubishi, false, "#501=106", "#502=109", "M98P9012");
  plain.m110_with_40cf = true;
  plain.f5_text = "m99";
  plain.menu = {"mnuMitubisi", 0, -1, "　　三菱", "●三菱", "　　三菱", "三菱レーザ",
                "NCは三菱です"};

  MachineRow& shibuya_ccw = rows[NcKishu::Shibuya] = shibuya(NcKishu::Shibuya, false);
  shibuya_ccw.f5_text = "M06";
  shibuya_ccw.conditions_d_prompt = true;
  shibuya_ccw.menu = {"mnuSibuyaHantokei", 6, -1, "反時計回り", "●反時計回り", "反時計回り",
                      "渋谷SPL3530反時計回り", "NCは渋谷(反時計回り)"};

  MachineRow& komatsu_sub = rows[NcKishu::KomatsuSub] = komatsu(NcKishu::KomatsuSub, false, true);
  komatsu_sub.menu = {"mnuKomatuSubari", 9, -1, "サブ有り", "●サブ有", "サブ有り", "",
                      "NCはコマツTFP3051反時計サブ有りです"};

  MachineRow& komatsu_flat = rows[NcKishu::KomatsuNoSub] =
      komatsu(NcKishu::KomatsuNoSub, false, false);
  komatsu_flat.conditions_focus_acode = true;
  komatsu_flat.menu = {"mnuKomatuSubNasi", 10, -1, "サブなし", "●サブ無", "サブなし",
                       "コマツTFP3051サブ無", "NCはコマツTFP3051反時計サブ無しです"};

  MachineRow& hv2 = rows[NcKishu::MitsubishiHv2Clockwise] =
      mitsubishi(NcKishu::MitsubishiHv2Clockwise, true, "#501=109", "#502=112", "M98P9019");
  hv2.menu = {"mnuHV2", 1, -1, "　　三菱(HV2-R)", "●三菱( HV2-R)", "　　三菱(HV2-R)",
              "三菱レーザ(HV2-R)", "NCは三菱( HV2-R)です外形は時計回りです"};

  MachineRow& shibuya_cw = rows[NcKishu::ShibuyaClockwise] =
      shibuya(NcKishu::ShibuyaClockwise, true);
  shibuya_cw.menu = {"mnuSibuyaTokei", 7, -1, "時計周り", " ●時計回り", "時計周り",
                     "渋谷SPL3530時計回り", "NCは渋谷(時計回り)"};

  MachineRow& komatsu_cw_sub = rows[NcKishu::KomatsuClockwiseSub] =
      komatsu(NcKishu::KomatsuClockwiseSub, true, true);
  komatsu_cw_sub.menu = {"mnuKomatuTokeiSubari", 12, -1, "　コマツ時計回りサブ有",
                         "●コマツ時計回りサブ有", "　コマツ時計回りサブ有",
                         "コマツTFP3051時計回りサブ有", "NCはコマツTFP3051時計サブ有りです"};

  MachineRow& komatsu_cw_flat = rows[NcKishu::KomatsuClockwiseNoSub] =
      komatsu(NcKishu::KomatsuClockwiseNoSub, true, false);
  komatsu_cw_flat.menu = {"mnuKomatuTokeisabunasi", 11, -1, "　コマツ時計回りサブ無",
                          "●コマツ時計回りサブ無", "　コマツ時計回りサブ無",
                          "コマツTFP3051時計回りサブ無し", "NCはコマツTFP3051時計サブ無しです"};

  MachineRow& hvp_cw = rows[NcKishu::MitsubishiHvpClockwise] =
      mitsubishi(NcKishu::MitsubishiHvpClockwise, true, "#501=107", "#502=109", "M98P9080");
  hvp_cw.ctrl_clockwise_holes = true;
  hvp_cw.menu = {"mnuHVPR", 4, -1, "　　三菱(HVP35CX)時計回り", "●三菱( HVP35CX)時計回り",
                 "　　三菱(HVP35CX)時計回り", "三菱レーザ(HVP35CX)時計回り.Ctrlで丸穴右回り",
                 "NCは三菱( HVP35CX)時計回り"};
  return rows;
}

constexpr std::array<MachineRow, 10> kRows = make_rows();

constexpr bool rows_in_code_order() {
  for (std::size_t k = 0; k < kRows.size(); ++k) {
    if (static_cast<std::size_t>(kRows[k].code) != k || kRows[k].maker == M::None) return false;
  }
  return true;
}
static_assert(rows_in_code_order(), "every machine code 0..9 has its row, in code order");

constexpr MachineRow kNoMachine{};

}  // namespace

std::span<const MachineRow> MachineRows() { return kRows; }

bool IsMachineCode(int code) { return code >= 0 && code < static_cast<int>(kRows.size()); }

const MachineRow& MachineRowOf(std::uint8_t code) {
  return static_cast<std::size_t>(code) < kRows.size() ? kRows[code] : kNoMachine;
}

}  // namespace vn
