#include "solid/pipes/connecting_pipe.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/color.h"
#include "base/numeric.h"
#include "base/stored_flag.h"
#include "model/geometry.h"
#include "model/stores.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/ui.h"
#include "solid/block_store.h"
#include "solid/pipe_builders.h"
#include "solid/pipes/pipe_scratch.h"
#include "solid/pipes/vertex_turn.h"
#include "solid/solid_display.h"
#include "solid/solid_move.h"
#include "state/form1.h"

namespace vn {

namespace {

// Two line ends closer than this in x, y and z meet.
constexpr double kMeet = 0.0008;
// A bend this close to a half turn folds one line back onto the other.
constexpr double kFold = 0.0008;
// From this inner radius on, a ring has twice the divisions.
constexpr double kFineRadius = 250;

constexpr const char* kFoldAtStart = "1立体線がダブっているようだ。 　";
constexpr const char* kFoldAtEnd = "2立体線がダブっているようだ。   ";
constexpr const char* kTooThick = "板厚が外径の半分以上です。板厚を小さくせよ";
constexpr const char* kTooLong = "連結している立体線が50本を越えました。50本以下にせよ";

bool meet(Vec3 a, Vec3 b) {
  return std::fabs(a.x - b.x) < kMeet && std::fabs(a.y - b.y) < kMeet &&
         std::fabs(a.z - b.z) < kMeet;
}

// The two ends of a line solid change places; nothing else of the vertices moves.
void swap_ends(Block3DRecord& b) {
  std::swap(b.Chouten[1].X, b.Chouten[kLineEndSlot].X);
  std::swap(b.Chouten[1].Y, b.Chouten[kLineEndSlot].Y);
  std::swap(b.Chouten[1].Z, b.Chouten[kLineEndSlot].Z);
}

// A shown line solid long enough to carry a pipe.
bool candidate(const Form1& f, int n) {
  const Block3DRecord& b = f.Block3DTable[n];
  return b.Joutai == Block3DJoutai::Shown && b.Kata == BlockKata::Line &&
         Sen3DNanameHantei(f, n) == StoredFlag::On;
}

// Line n joins the chain; false (and the overflow noted) when the chain is full.
bool append(Form1& f, PipeScratch& s, int n) {
  if (s.RenketuSenKazu >= kRenketuSenMax) {
    s.RenketuSenAfure = true;
    return false;
  }
  ++s.RenketuSenKazu;
  s.RenketuSenList[s.RenketuSenKazu] = static_cast<std::uint8_t>(n);
  f.Block3DTable[n].Joutai = Block3DJoutai::Chained;
  return true;
}

// The first line found whose start or end meets `free_end` joins the chain, turned to start
// there; `free_end` moves on to its far end. False when none meets it or the chain is full.
bool extend(Form1& f, PipeScratch& s, Vec3& free_end) {
  for (int n = 1; n <= kLastUserBlock; ++n) {
    if (!candidate(f, n)) continue;
    Block3DRecord& c = f.Block3DTable[n];
    const bool from_start = meet(slot_point(c.Chouten[1]), free_end);
    if (!from_start && !meet(slot_point(c.Chouten[kLineEndSlot]), free_end)) continue;
    if (!append(f, s, n)) return false;
    if (!from_start) swap_ends(c);
    free_end = slot_point(c.Chouten[kLineEndSlot]);
    return true;
  }
  return false;
}

// The piece ends without its table: the message, the status line and the pointer.
void stop(Form1& f, const char* message) {
  f.Text1->SetText(message);
  ShowStatus(f.lblStatus, "");
  SetBusyCursor(f.ui, false);
}

// A mitred ring end in the frame of a piece: ring point (y, z) lies at x = base - slope * (its
// offset towards the neighbouring line, at angle `towards` about the axis).
struct RingEnd {
  double base = 0, slope = 0, towards = 0;
  double x(double y, double z) const {
    return base - slope * (y * std::cos(towards) + z * std::sin(towards));
  }
};

// Builds piece j of the chain into a new block; false when the run stopped with a message.
bool build_piece(Form1& f, PipeScratch& s, int j, double inner, double outer, int divisions,
                 double thickness) {
  const int count = s.RenketuSenKazu;
  const Vec3 origin = s.RenketuSenTen[j][0];
  // The frame of the piece: its line from the origin along +x, the next line (the previous one
  // for the last piece) in the x-y plane on the side y >= 0.
  const Vec3 end = s.RenketuSenTen[j][1] - origin;
  const double tz = Atn2(end.y, end.x);
  const Vec3 e1 = turn_into_frame(end, tz, 0, 0);
  const double ty = Atn2(e1.z, e1.x);
  // The roll is set by the first point of the chain off the piece's axis, looking on along the
  // run and then back: a line running straight on gives no direction (only the rounding of its
  // position would), and the pieces of a straight run share the bend they lead into, so that
  // their rings meet point for point.
  auto off_axis = [&](Vec3 p, Vec3& turned) {
    turned = turn_into_frame(p - origin, tz, ty, 0);
    return std::hypot(turned.y, turned.z) >= kMeet;
  };
  Vec3 roll;
  bool rolled = false;
  for (int k = j + 1; k <= count && !rolled; ++k) rolled = off_axis(s.RenketuSenTen[k][1], roll);
  for (int k = j - 1; k >= 1 && !rolled; --k) rolled = off_axis(s.RenketuSenTen[k][0], roll);
  const double tx = rolled ? Atn2(roll.z, roll.y) : 0;
  for (int k = 1; k <= count; ++k)
    for (Vec3& p : s.RenketuSenTen[k]) p = turn_into_frame(p - origin, tz, ty, tx);
  const double len = s.RenketuSenTen[j][1].x;

  RenketuRow& row = s.RenketuHyou[j];
  row.Zuban = j;
  RingEnd start, finish{len, 0, 0};
  if (j > 1) {
    const Vec3 q = s.RenketuSenTen[j - 1][0];
    const double rho = std::sqrt(q.y * q.y + q.z * q.z);
    const double bend = Atn2(rho, -q.x);
    if (std::fabs(bend - kPi) < kFold) {
      RenketuSenModosu(f, origin.x, origin.y, origin.z, tz, ty, tx);
      stop(f, kFoldAtStart);
      return false;
    }
    const double towards = Atn2(q.z, q.y);
    start = {0, -std::tan(bend / 2), towards};
    // The table keeps the twist within -90..90 degrees: a previous line coming from the side
    // y < 0 reads as the opposite direction with a negative cut.
    double twist = towards, cut = bend;
    if (q.y < 0) {
      twist = towards > 0 ? towards - kPi : towards + kPi;
      cut = -bend;
    }
    // Straight on from the previous line: no bend to twist.
    row.Nejire = rho < kMeet ? 0 : Degrees(twist);
    row.KiriHajime = Degrees(cut) / 2;
  }
  if (j < count) {
    const Vec3 m = s.RenketuSenTen[j + 1][1];
    const double rho = std::sqrt(m.y * m.y + m.z * m.z);
    const double bend = Atn2(rho, m.x - len);
    if (std::fabs(bend - kPi) < kFold) {
      RenketuSenModosu(f, origin.x, origin.y, origin.z, tz, ty, tx);
      stop(f, kFoldAtEnd);
      return false;
    }
    finish = {len, std::tan(bend / 2), Atn2(m.z, m.y)};
    const double side = Sign(m.y);
    row.KiriOwari = Degrees(Atn2(side * rho, m.x - len)) / 2;
  } else {
    row.KiriOwari = 0;
    row.Nejire = 0;
  }
  RenketuSenModosu(f, origin.x, origin.y, origin.z, tz, ty, tx);

  Block3DRecord& b = f.Block3DTable[kFirstScratchBlock];
  b = f.Block3DTable[kBlankBlock];
  auto world = [&](Vec3 p) { return turn_out_of_frame(p, tz, ty, tx) + origin; };
  const int points = divisions + 1;
  const double step = 2 * kPi / divisions;
  for (int k = 1; k <= points; ++k) {
    const double phi = (k - 1) * step;
    const double sn = std::sin(phi), cs = std::cos(phi);
    for (const auto& [radius, offset] : {std::pair{inner, 0}, std::pair{outer, kInnerOffset}}) {
      const double y = radius * sn, z = radius * cs;
      set_slot(b.Chouten[offset + k], world({start.x(y, z), y, z}));
      set_slot(b.Chouten[kRing2Offset + offset + k], world({finish.x(y, z), y, z}));
    }
  }
  set_slot(b.Chouten[kAxisFirstSlot], world({0, 0, 0}));
  set_slot(b.Chouten[kAxisSecondSlot], world({len, 0, 0}));
  b.Kata = thickness == 0 ? BlockKata::Pipe : BlockKata::ThickPipe;
  b.ChoutenKazu = static_cast<std::int16_t>(points);
  b.Hankei = thickness;
  b.Iro = f.GenzaiIro;
  b.SenShu = 0;
  b.TojiFlag = BlockFlag::Yes;
  b.AnaFlag = BlockFlag::No;
  b.ChuusinFlag = BlockFlag::Yes;

  const int n = Block3DAkiBangou(f);
  if (n == 0) {
    stop(f, kTooManyBlocks);
    return false;
  }
  f.Block3DTable[n] = b;
  f.Block3DTable[n].Joutai = Block3DJoutai::New;
  f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
  BLOCK0DRAW(f, static_cast<std::uint8_t>(n));
  return true;
}

// An angle of the table to three decimals, rounded half up.
std::string table_angle(double v) { return FormatGeneral(std::floor(v * 1000 + 0.5) / 1000); }

void write_table(Form1& f, const PipeScratch& s, int divisions) {
  const double width = f.picmain != nullptr ? f.picmain->ScaleWidth() : 0;
  const double ht1 = width / 70, ht2 = width / 60;
  // The table is white at its natural width whatever the texts of the drawing use.
  const double ratio = f.MojiHabaHi;
  const std::int32_t colour = f.MojiIro;
  f.MojiHabaHi = 1.0;
  f.MojiIro = kWhite;
  JMojiStock(f, 0, 0, ht1, ht1,
             "図番　切角度初　切角度後　捩角度 分割数" + std::to_string(divisions));
  double y = ht1;
  for (int j = 1; j <= s.RenketuSenKazu; ++j) {
    const RenketuRow& row = s.RenketuHyou[j];
    y += 1.5 * ht2;
    JMojiStock(f, 0, 0, y, ht2, "  " + std::to_string(j));
    JMojiStock(f, 0, 3 * ht2, y, ht2, table_angle(row.KiriHajime));
    JMojiStock(f, 0, 8 * ht2, y, ht2, table_angle(row.KiriOwari));
    JMojiStock(f, 0, 13 * ht2, y, ht2, table_angle(row.Nejire));
  }
  f.MojiHabaHi = ratio;
  f.MojiIro = colour;
}

}  // namespace

void RenketuSenClear(Form1& f) {
  PipeScratch& s = PipeScratchOf(f);
  for (std::uint8_t& n : s.RenketuSenList) n = 0;
}

void RenketuJoutaiModosu(Form1& f) {
  for (int n = 1; n <= kLastUserBlock; ++n)
    if (f.Block3DTable[n].Joutai == Block3DJoutai::Chained)
      f.Block3DTable[n].Joutai = Block3DJoutai::Shown;
}

void RenketuSenModosu(Form1& f, double x0, double y0, double z0, double tz, double ty, double tx) {
  PipeScratch& s = PipeScratchOf(f);
  const Vec3 origin{x0, y0, z0};
  for (int k = 1; k <= s.RenketuSenKazu; ++k)
    for (Vec3& p : s.RenketuSenTen[k]) p = turn_out_of_frame(p, tz, ty, tx) + origin;
}

void RenketuSenKensaku(Form1& f) {
  PipeScratch& s = PipeScratchOf(f);
  RenketuSenClear(f);
  s.RenketuSenKazu = 0;
  s.RenketuSenAfure = false;
  const int p = f.Senhozon3D[0];
  if (p == 0 || f.Block3DTable[p].Kata != BlockKata::Line) return;
  Block3DRecord& picked = f.Block3DTable[p];
  picked.Joutai = Block3DJoutai::Chained;
  s.RenketuSenKazu = 1;
  s.RenketuSenList[1] = static_cast<std::uint8_t>(p);
  const Vec3 a = slot_point(picked.Chouten[1]), b = slot_point(picked.Chouten[kLineEndSlot]);

  // The first joint found at either end of the picked line sets the direction of the run.
  Vec3 free_end;
  bool joined = false;
  for (int n = 1; n <= kLastUserBlock && !joined; ++n) {
    if (!candidate(f, n)) continue;
    Block3DRecord& c = f.Block3DTable[n];
    const Vec3 cs = slot_point(c.Chouten[1]), ce = slot_point(c.Chouten[kLineEndSlot]);
    bool at_a = true, its_end = false;
    if (meet(cs, a)) {
    } else if (meet(ce, a)) {
      its_end = true;
    } else if (meet(cs, b)) {
      at_a = false;
    } else if (meet(ce, b)) {
      at_a = false;
      its_end = true;
    } else {
      continue;
    }
    append(f, s, n);
    if (at_a) swap_ends(picked);
    if (its_end) swap_ends(c);
    free_end = slot_point(c.Chouten[kLineEndSlot]);
    joined = true;
  }
  while (joined) joined = extend(f, s, free_end);
  RenketuJoutaiModosu(f);

  if (s.RenketuSenAfure) {
    // A run longer than the list is refused whole rather than built in part.
    RenketuSenClear(f);
    s.RenketuSenKazu = 0;
    f.Text1->SetText(kTooLong);
  }
}

void RenketuKan3DSakusei(Form1& f) {
  PipeScratch& s = PipeScratchOf(f);
  if (s.RenketuSenAfure) return;
  for (RenketuRow& row : s.RenketuHyou) row = {};
  const double t = std::fabs(BoxNumber(f.Textr));
  const double outer = std::fabs(BoxNumber(f.Texty)) / 2;
  const double inner = outer - t;
  // A wall as thick as the radius or more leaves no bore: nothing sound to build.
  if (!(t < outer)) {
    f.Text1->SetText(kTooThick);
    return;
  }
  const int divisions = inner >= kFineRadius ? 192 : 96;
  ShowStatus(f.lblStatus, "計算中");
  SetBusyCursor(f.ui, true);
  for (int j = 1; j <= s.RenketuSenKazu; ++j) {
    const Block3DRecord& line = f.Block3DTable[s.RenketuSenList[j]];
    s.RenketuSenTen[j][0] = slot_point(line.Chouten[1]);
    s.RenketuSenTen[j][1] = slot_point(line.Chouten[kLineEndSlot]);
  }
  for (int j = 1; j <= s.RenketuSenKazu; ++j)
    if (!build_piece(f, s, j, inner, outer, divisions, t)) return;
  ShowStatus(f.lblStatus, "");
  SetBusyCursor(f.ui, false);
  write_table(f, s, divisions);
}

}  // namespace vn
