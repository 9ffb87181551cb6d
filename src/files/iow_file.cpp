#include "files/iow_file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

#include "base/stored_flag.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "model/tables.h"
#include "model/table_traits.h"
#include "base/cp932.h"
#include "base/numeric.h"
#include "base/both_at_once.h"
#include "base/runtime_error.h"
#include "platform/error_trap.h"
#include "platform/os_files.h"
#include "platform/system.h"
#include "files/atomic_write.h"
#include "files/binary_io.h"
#include "files/iow_file_blocks.h"
#include "files/iow_pieces.h"
#include "files/iow_records.h"
#include "files/undo_writer.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "model/geometry.h"
#include "state/state_codes.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "base/color.h"

namespace vn {

namespace {

constexpr double kLimit = 1000000.0;

// The face colour of a command button that is not lit.

struct CorruptFile {};    // bytes that no record can be

void show_box(Form1& f, const std::string& text) {
  if (f.ui) f.ui->MsgBox(text);
}

bool finite(double v) { return std::isfinite(v); }

bool strictly_inside(double v) { return v > -kLimit && v < kLimit; }

// What the writer can put into a record; anything else means the bytes are no record of ours.
bool colour_in_range(std::int32_t c) { return c >= 0 && c <= 0xFFFFFF; }
bool line_type_in_range(std::uint8_t t) { return t <= 4; }
// Texts are saved in every state above 0: plain, grouped, dimension texts, selected or pending
// group members and texts of solids.
bool text_state_in_range(std::int32_t s) {
  return (s >= 1 && s <= 1999) || IsGroopSelectedCode(s) || IsGroopNewCode(s) ||
         (s > kBlockCodeBase && s <= kBlockCodeBase + 100);
}

// What the reader takes as a record of ours; the writer leaves out whatever would fail here, so
// that every file the program saves reads back whole.
bool line_readable(const IowSenRecord& s) {
  return finite(s.X1) && finite(s.Y1) && finite(s.X2) && finite(s.Y2) && finite(s.Kakudo) &&
         finite(s.Seppen) && IsSavedEntityCode(s.Joutai) && line_type_in_range(s.Senshu) &&
         colour_in_range(s.Iro);
}
// A number no drawing comes near: beyond it the commands' whole-number steps (an angle's turns
// counted in 32 bits, a dimension's codes) overflow.
bool sound(double v) { return std::isfinite(v) && std::abs(v) <= 1e9; }

bool circle_readable(const IowEnRecord& e) {
  return finite(e.CX) && finite(e.CY) && finite(e.R) && sound(e.KaishiKaku) &&
         sound(e.ShuuryouKaku) && finite(e.SX) && finite(e.SY) && finite(e.EX) && finite(e.EY) &&
         IsSavedEntityCode(e.Joutai) && line_type_in_range(e.Senshu) && colour_in_range(e.Iro);
}
bool point_readable(const IowTenRecord& t) {
  return finite(t.X) && finite(t.Y) && IsSavedEntityCode(t.Joutai) && colour_in_range(t.Iro);
}
bool text_readable(const IowMojiRecord& m) {
  return finite(m.X) && finite(m.Y) && finite(m.Kakudo) && finite(m.Takasa) && finite(m.HabaHi) &&
         text_state_in_range(m.Joutai) && colour_in_range(m.Iro);
}
// A dimension's numbers are coordinates, angles, sizes, a scale and small codes (the digit count
// and the text place in P7, the tolerances in P8): none of them comes near a billion, and the
// dimension commands turn the codes into integers.
bool dimension_readable(const IowSunpouRecord& d) {
  for (int k = 0; k < 8; ++k)
    if (k != 5 && (!sound(d.PX[k]) || !sound(d.PY[k]))) return false;
  // The digit code (P7 x, the digits + 1) is taken as a 16-bit count wherever the number is
  // drawn or printed: beyond that it is no dimension any writer made.
  const double digits = d.PX[6] - 1;
  return sound(d.A) && sound(d.B) && sound(d.C) && sound(d.Bairitu) && digits >= -32768 &&
         digits <= 32767;
}
bool header_readable(const IowHeaderRecord& h) {
  return finite(h.XMax) && finite(h.YMax) && finite(h.XMin) && finite(h.YMin);
}
bool dimension_kind_in_range(const IowSunpouRecord& d) {
  return d.Kind >= 1 && d.Kind <= kSunpouKindUpper;
}

// What a read of the file left out, kind by kind, and where it stopped when it could not go
// on. A file read so is read in part: it never becomes the drawing's file.
struct IowNotRead {
  enum class Stop { None, Cut, Foreign };
  Stop stop = Stop::None;
  std::size_t stop_at = 0;         // Foreign: the offset of the first byte no record begins
  long long damaged = 0;           // values no writer puts there (not a number, a state, ...)
  long long out_of_reach = 0;      // lines and circles beyond the drawing's reach
  long long dimension_kind = 0;    // dimensions of no kind
  long long dimension_full = 0;    // dimensions past the numbers of their kind
  long long blocks_full = 0;       // solids past the user's hundred blocks
  std::size_t after_end = 0;       // bytes after the end tag
  long long blocks_failed = 0;     // solids whose storing stopped on a run-time error
  std::string blocks_failed_why;   // the last such error, in words
  long long Count() const {
    return damaged + out_of_reach + dimension_kind + dimension_full + blocks_full +
           blocks_failed + static_cast<long long>(after_end);
  }
  bool Whole() const { return stop == Stop::None && Count() == 0; }
};

// A dimension record read: false when the file ends inside it. Only a 16-bit kind is ever
// written; anything else means the bytes are not a dimension and the rest of the file cannot be
// framed.
bool read_dimension_record(ByteReader& r, IowSunpouRecord& d) {
  const std::uint16_t code = ReadIowSunpou(r, d);
  if (!r.ok()) return false;
  if (code != kIowSunpouKindCode) throw CorruptFile{};
  return true;
}

// The file named in the reader's box; a read of bytes with no name says "the drawing file".
std::string file_named(const std::string& name) {
  return name.empty() ? std::string("図面ファイル") : name;
}

// The reader's box: how the read ended (cut short, or bytes that are no record from `at`) and
// each kind of record it left out, with the file's name. "" when everything was read.
std::string not_read_box(const std::string& name, const IowNotRead& n) {
  std::string box;
  const auto line = [&box](const std::string& text) { box += (box.empty() ? "" : "\r\n") + text; };
  const std::string file = file_named(name);
  switch (n.stop) {
    case IowNotRead::Stop::None:
      if (n.Count() == 0) return {};
      line(file + "は全部は読み込めませんでした。");
      break;
    case IowNotRead::Stop::Cut:
      line(file + "は途中で切れています。切れる前の図形までを読み込みました。");
      break;
    case IowNotRead::Stop::Foreign:
      line(file + "は" + std::to_string(n.stop_at + 1) +
           "バイト目から図面ファイルとして読めません。その前までの図形を読み込みました。");
      break;
  }
  const auto count = [&](long long k, const std::string& text) {
    if (k > 0) line(text + std::to_string(k) + " 個を読み込みませんでした。");
  };
  count(n.damaged, "値の壊れた図形 ");
  count(n.out_of_reach, "座標が±1,000,000の外の線・円 ");
  count(n.dimension_kind, "種類の分からない寸法 ");
  count(n.dimension_full, "同じ種類の寸法は199個までなので、寸法 ");
  count(n.blocks_full, "立体は100個までなので、立体 ");
  if (n.blocks_failed > 0)
    line("立体 " + std::to_string(n.blocks_failed) + " 個は、入れる途中でエラーが起きた（" +
         n.blocks_failed_why + "）ので読み込みませんでした。");
  if (n.after_end > 0)
    line("終わりの印の後の " + std::to_string(n.after_end) + " バイトを読みませんでした。");
  return box;
}

// Lines and circles beyond the drawing's reach are passed over without a word.
bool line_in_reach(const IowSenRecord& s) {
  return !(s.X1 < -kLimit || s.X1 > kLimit || s.Y1 < -kLimit || s.Y1 > kLimit || s.X2 < -kLimit ||
           s.X2 > kLimit || s.Y2 < -kLimit || s.Y2 > kLimit);
}
bool circle_in_reach(const IowEnRecord& e) {
  return !(e.R < 0 || e.R > kLimit || e.CX < -kLimit || e.CX > kLimit || e.CY < -kLimit ||
           e.CY > kLimit);
}

// The state an imported line, circle, point or text takes.
std::int32_t imported_state(Form1& f, std::int32_t s) {
  if (s >= kSunpouCodeBase) return s;
  if (ImportsAsNewGroup(f)) {
    f.Groop3000Mode = Groop3000Mode::Shown;
    // Every pasted entity joins the one new group; when the drawing has no group number left
    // it stays a plain pending entity instead of taking a state outside the group range.
    if (f.Groopkk >= kGroopFirst && f.Groopkk <= kGroopLast) return kGroopNewBase + f.Groopkk;
    return kJoutaiNew;
  }
  if (s < kGroopFirst || f.Groopkk == kGroopFirst) return s;
  return IowGroopHenkan(f, static_cast<std::uint8_t>(s));
}

}  // namespace

std::int32_t IowGroopHenkan(Form1& f, std::uint8_t g) {
  std::uint8_t& mapped = f.GroopHenkanTable[g <= 200 ? g : 200];
  if (mapped != 0) return mapped;
  if (f.GroopHenkanNext < kGroopFirst || f.GroopHenkanNext > kGroopLast) return kJoutaiPlain;
  mapped = static_cast<std::uint8_t>(f.GroopHenkanNext);
  ++f.GroopHenkanNext;
  return mapped;
}

// ---- writing

namespace {

// The records of row i of a table's columns: the drawing's own, or the copy of them that the
// encoded blocks were made from (IowFileBlocks), which holds the same columns by the same names.
template <class Rows>
IowSenRecord sen_record(const Rows& f, long long i) {
  IowSenRecord r;
  r.X1 = f.SenX1[i];
  r.Y1 = f.SenY1[i];
  r.X2 = f.SenX2[i];
  r.Y2 = f.SenY2[i];
  r.Kakudo = f.SenKakudoArr[i];
  r.Seppen = f.SenSeppenArr[i];
  r.Senshu = f.SenSenshu[i];
  r.Iro = f.SenIro[i];
  r.Joutai = f.SenJoutai[i];
  return r;
}

template <class Rows>
IowTenRecord ten_record(const Rows& f, long long i) {
  IowTenRecord r;
  r.X = f.TenX[i];
  r.Y = f.TenY[i];
  r.Iro = ToInt32(f.TenIro[i]);
  r.Joutai = f.TenJoutai[i];
  return r;
}

template <class Rows>
IowEnRecord en_record(const Rows& f, long long i) {
  IowEnRecord r;
  r.CX = f.EnCX[i];
  r.CY = f.EnCY[i];
  r.R = f.EnR[i];
  r.KaishiKaku = f.EnKaishiKaku[i];
  r.ShuuryouKaku = f.EnShuuryouKaku[i];
  r.SX = f.EnSX[i];
  r.SY = f.EnSY[i];
  r.EX = f.EnEX[i];
  r.EY = f.EnEY[i];
  r.Senshu = f.EnSenshu[i];
  r.Iro = f.EnIro[i];
  r.Joutai = f.EnJoutai[i];
  return r;
}

}  // namespace

IowSenRecord IowSenSet(const Form1& f, long long i) { return sen_record(f, i); }
IowTenRecord IowTenSet(const Form1& f, long long i) { return ten_record(f, i); }
IowEnRecord IowEnSet(const Form1& f, long long i) { return en_record(f, i); }

namespace {

// What the writer keeps of each entry: whether it is saved, and its record. The reader refuses
// what fails here, so every file the program saves reads back whole.
template <class Rows>
bool saved_line(const Rows& f, long long i, IowSenRecord& rec) {
  if (!IsSavedEntityCode(f.SenJoutai[i])) return false;
  if (!strictly_inside(f.SenX1[i]) || !strictly_inside(f.SenY1[i]) ||
      !strictly_inside(f.SenX2[i]) || !strictly_inside(f.SenY2[i]))
    return false;
  rec = sen_record(f, i);
  return line_readable(rec);
}
template <class Rows>
bool saved_point(const Rows& f, long long i, IowTenRecord& rec) {
  if (!IsSavedEntityCode(f.TenJoutai[i])) return false;
  // The colour is held as a double: one that is no colour is not converted (that would stop
  // the save).
  if (!(f.TenIro[i] >= 0 && f.TenIro[i] <= 0xFFFFFF)) return false;
  rec = ten_record(f, i);
  return point_readable(rec);
}
template <class Rows>
bool saved_circle(const Rows& f, long long i, IowEnRecord& rec) {
  if (!IsSavedEntityCode(f.EnJoutai[i])) return false;
  if (!(f.EnR[i] > 0 && f.EnR[i] < kLimit)) return false;
  rec = en_record(f, i);
  return circle_readable(rec) && circle_in_reach(rec);
}

// The header record, from the extents just computed.
void write_header(const Form1& f, ByteWriter& w) {
  // The extents only frame the drawing (the reader works them out anew), but the reader refuses
  // a header that is not finite: an entity far out can make them infinite.
  const auto extent = [](double v) { return std::isfinite(v) ? v : 0.0; };
  w.U8(kIowTagHani);
  WriteIowHeader(w, IowHeaderRecord{extent(f.HaniXmax), extent(f.HaniYmax), extent(f.HaniXmin),
                                    extent(f.HaniYmin)});
}

// Everything after the circles: texts, dimensions, solids and the end tag.
void write_rest(const Form1& f, ByteWriter& w) {
  for (long long i = 1; i <= f.MojiKazu; ++i) {
    const JMojiRecord& m = f.JMojiTable[i];
    if (!IsSavedTextCode(m.Joutai)) continue;
    const IowMojiRecord rec{m.X,      m.Y,      m.Kakudo, m.Takasa, m.HabaHi,
                            m.Text,   m.Joutai, m.Font,   m.Iro};
    if (!text_readable(rec)) continue;
    w.U8(kIowTagMoji);
    WriteIowMoji(w, rec);
  }
  for (int kind = SunpouShurui::Horizontal; kind <= SunpouShurui::Width; ++kind) {
    for (int n = 1; n <= kSunpouNumberUpper; ++n) {
      const SunpouRecord& d = f.SunpouHyou(kind, n);
      if (d.Joutai != kJoutaiPlain) continue;
      IowSunpouRecord r;
      r.Kind = static_cast<std::int16_t>(kind);
      r.A = d.A;
      r.B = d.B;
      const SunpouPoint* p[8] = {&d.P1, &d.P2, &d.P3, &d.P4, &d.P5, &d.P6, &d.P7, &d.P8};
      for (int k = 0; k < 8; ++k) {
        r.PX[k] = p[k]->X;
        r.PY[k] = p[k]->Y;
      }
      r.C = d.C;
      r.Atai = d.ChiMoji;
      r.Bairitu = d.Bairitu;
      r.Moji = d.Moji;
      if (!dimension_readable(r)) continue;
      w.U8(kIowTagSunpou);
      WriteIowSunpou(w, r);
    }
  }
  for (int b = 1; b <= kLastUserBlock; ++b) {
    const Block3DRecord& blk = f.Block3DTable[b];
    if (blk.Joutai != Block3DJoutai::Shown) continue;
    w.U8(kIowTagBlock);
    WriteIowBlock(w, blk);
  }
  w.U8(kIowTagEnd);
}

std::size_t solid_bytes(const Form1& f) {
  std::size_t blocks = 0;
  for (int b = 1; b <= kLastUserBlock; ++b)
    if (f.Block3DTable[b].Joutai == Block3DJoutai::Shown) ++blocks;
  return blocks * (1 + kIowBlockBodySize);
}

std::size_t count_of(long long n) { return static_cast<std::size_t>(n > 0 ? n : 0); }

}  // namespace

namespace {

// The copies of the tables' columns that the encoded blocks were made from (IowFileBlocks), by
// the drawing's own names, so that the encoder reads a copy as it reads the drawing.
struct LineRows {
  Slots<std::int32_t> SenJoutai;
  Slots<double> SenX1, SenY1, SenX2, SenY2, SenKakudoArr, SenSeppenArr;
  Slots<std::int32_t> SenIro;
  Slots<std::uint8_t> SenSenshu;
};
struct PointRows {
  Slots<std::int16_t> TenJoutai;
  Slots<double> TenX, TenY, TenIro;
};
struct CircleRows {
  Slots<std::int32_t> EnJoutai, EnIro;
  Slots<double> EnCX, EnCY, EnR, EnKaishiKaku, EnShuuryouKaku, EnSX, EnSY, EnEX, EnEY;
  Slots<std::uint8_t> EnSenshu;
};

// A saved entry of each table and its record's bytes, by the record's type.
template <class R>
bool saved_entry(const R& rows, long long i, IowSenRecord& rec) {
  return saved_line(rows, i, rec);
}
template <class R>
bool saved_entry(const R& rows, long long i, IowTenRecord& rec) {
  return saved_point(rows, i, rec);
}
template <class R>
bool saved_entry(const R& rows, long long i, IowEnRecord& rec) {
  return saved_circle(rows, i, rec);
}
char* put_record(char* at, const IowSenRecord& rec) { return PutIowSen(at, rec); }
char* put_record(char* at, const IowTenRecord& rec) { return PutIowTen(at, rec); }
char* put_record(char* at, const IowEnRecord& rec) { return PutIowEn(at, rec); }

// The tables encoded in parts, each with its copy, its record and its loop bound. `columns`
// names every column of the copy beside the drawing's: a column of the copy left out there stays
// empty, and encoding from it stops on a subscript error instead of writing what it never held.
template <class RowsOf, class RecordOf, std::size_t kBody>
struct TableKind {
  using Rows = RowsOf;
  using Record = RecordOf;
  static constexpr std::size_t kRecord = 1 + kBody;
};
struct LineKind : TableKind<LineRows, IowSenRecord, kIowSenBodySize> {
  static long long count(const Form1& f) { return f.SenSaigo; }
  template <class Fn>
  static void columns(Rows& c, const Form1& f, Fn fn) {
    fn(c.SenJoutai, f.SenJoutai);
    fn(c.SenX1, f.SenX1);
    fn(c.SenY1, f.SenY1);
    fn(c.SenX2, f.SenX2);
    fn(c.SenY2, f.SenY2);
    fn(c.SenKakudoArr, f.SenKakudoArr);
    fn(c.SenSeppenArr, f.SenSeppenArr);
    fn(c.SenIro, f.SenIro);
    fn(c.SenSenshu, f.SenSenshu);
  }
};
struct PointKind : TableKind<PointRows, IowTenRecord, kIowTenBodySize> {
  static long long count(const Form1& f) { return f.TenSaigo; }
  template <class Fn>
  static void columns(Rows& c, const Form1& f, Fn fn) {
    fn(c.TenJoutai, f.TenJoutai);
    fn(c.TenX, f.TenX);
    fn(c.TenY, f.TenY);
    fn(c.TenIro, f.TenIro);
  }
};
struct CircleKind : TableKind<CircleRows, IowEnRecord, kIowEnBodySize> {
  static long long count(const Form1& f) { return f.EnSaigo; }
  template <class Fn>
  static void columns(Rows& c, const Form1& f, Fn fn) {
    fn(c.EnJoutai, f.EnJoutai);
    fn(c.EnIro, f.EnIro);
    fn(c.EnCX, f.EnCX);
    fn(c.EnCY, f.EnCY);
    fn(c.EnR, f.EnR);
    fn(c.EnKaishiKaku, f.EnKaishiKaku);
    fn(c.EnShuuryouKaku, f.EnShuuryouKaku);
    fn(c.EnSX, f.EnSX);
    fn(c.EnSY, f.EnSY);
    fn(c.EnEX, f.EnEX);
    fn(c.EnEY, f.EnEY);
    fn(c.EnSenshu, f.EnSenshu);
  }
};

// The kinds in file order.
enum EncodeKind { kLines, kPoints, kCircles };
template <class Fn>
void with_kind(EncodeKind kind, Fn fn) {
  switch (kind) {
    case kLines: return fn(LineKind{});
    case kPoints: return fn(PointKind{});
    case kCircles: return fn(CircleKind{});
  }
}

// One part of a table: encoded into piece `slot`, or, with kept blocks, block `slot` of its
// table brought up to date.
struct EncodeTask {
  EncodeKind kind;
  long long first, last;
  std::size_t slot;
};

// Parts of about this many entries; a table of fewer is one part.
constexpr long long kEntriesPerPart = 1 << 17;
// The rows of a kept block: small enough that an edit encodes little again, large enough that a
// file has a few hundred pieces at most.
constexpr long long kBlockRows = 1 << 13;
// Threads beside the caller's: a few, the rest of the machine is the user's.
constexpr unsigned kMostHelpers = 3;

template <class K, class Rows>
std::size_t encode_rows(const Rows& rows, long long first, long long last, char* out) {
  char* at = out;
  typename K::Record rec;
  for (long long i = first; i <= last; ++i)
    if (saved_entry(rows, i, rec)) at = put_record(at, rec);
  return static_cast<std::size_t>(at - out);
}

// One kept block: rows first..last encoded from the copy.
struct KeptBlock {
  long long first = 1, last = 0;
  std::shared_ptr<char[]> data;
  std::size_t size = 0, room = 0;
  bool valid = false;  // false while the bytes are not those of the copy's rows
};

template <class K>
struct KeptTable {
  typename K::Rows rows;
  std::vector<KeptBlock> blocks;
};

}  // namespace

struct IowFileBlocks::Kept {
  KeptTable<LineKind> lines;
  KeptTable<PointKind> points;
  KeptTable<CircleKind> circles;
  template <class K>
  KeptTable<K>& table() {
    if constexpr (std::is_same_v<K, LineKind>) return lines;
    else if constexpr (std::is_same_v<K, PointKind>) return points;
    else return circles;
  }
};

IowFileBlocks::IowFileBlocks() : kept_(std::make_unique<Kept>()) {}
IowFileBlocks::~IowFileBlocks() = default;

namespace {

template <class Column>
using element_of = typename std::decay_t<Column>::Vector::value_type;

// Before the parts are taken: the copy made as long as the table, and one block for every
// kBlockRows rows. False when a column of the drawing is shorter than the loop bound (the
// encoding then goes without blocks and stops where the drawing's encoding stops).
template <class K>
bool prepare_blocks(const Form1& f, KeptTable<K>& t) {
  const long long count = std::max(0LL, K::count(f));
  bool whole = true;
  K::columns(t.rows, f, [&](auto& copy, const auto& live) {
    if (live.Upper() < count) whole = false;
    if (copy.Upper() < count) copy.Redim(count);
  });
  t.blocks.resize(static_cast<std::size_t>((count + kBlockRows - 1) / kBlockRows));
  return whole;
}

// Block `b` of rows first..last brought up to date: kept when the drawing's rows are byte for
// byte the copy's it was encoded from, else the rows copied and encoded again from the copy,
// into memory no piece list holds.
template <class K>
void refresh_block(const Form1& f, KeptTable<K>& t, KeptBlock& b, long long first, long long last) {
  const auto n = static_cast<std::size_t>(last - first + 1);
  if (b.valid && b.first == first && b.last == last) {
    bool same = true;
    K::columns(t.rows, f, [&](auto& copy, const auto& live) {
      using T = element_of<decltype(copy)>;
      same = same && std::memcmp(copy.vec().data() + first, live.vec().data() + first,
                                 n * sizeof(T)) == 0;
    });
    if (same) return;
  }
  b.valid = false;
  K::columns(t.rows, f, [&](auto& copy, const auto& live) {
    using T = element_of<decltype(copy)>;
    std::memcpy(copy.vec().data() + first, live.vec().data() + first, n * sizeof(T));
  });
  const std::size_t room = n * K::kRecord;
  if (!b.data || b.data.use_count() > 1 || b.room < room) {
    b.data = std::shared_ptr<char[]>(new char[room]);  // every byte used is written first
    b.room = room;
  }
  const typename K::Rows& rows = t.rows;
  b.size = encode_rows<K>(rows, first, last, b.data.get());
  b.first = first;
  b.last = last;
  b.valid = true;
}

void run_task(const Form1& f, const EncodeTask& t, IowPieces& out, IowFileBlocks::Kept* kept) {
  with_kind(t.kind, [&](auto kind) {
    using K = decltype(kind);
    if (kept) {
      KeptTable<K>& table = kept->table<K>();
      refresh_block<K>(f, table, table.blocks[t.slot], t.first, t.last);
      return;
    }
    IowPieces::Piece& p = out[t.slot];
    p.size = encode_rows<K>(f, t.first, t.last, p.data.get());
  });
}

}  // namespace

void IowFileEncode(Form1& f, IowPieces& out, IowFileBlocks* blocks) {
  out.Clear();
  // The header goes first but needs the extents: it gets its piece now and is filled once the
  // extents are known, while the tables are encoded.
  const std::size_t header_piece = out.Count();
  out.Next(1 + kIowHaniBodySize);
  IowFileBlocks::Kept* kept = blocks ? &blocks->kept() : nullptr;
  if (kept) {
    const bool lines = prepare_blocks(f, kept->lines);
    const bool points = prepare_blocks(f, kept->points);
    const bool circles = prepare_blocks(f, kept->circles);
    if (!(lines && points && circles)) kept = nullptr;
  }
  std::vector<EncodeTask> tasks;
  const auto split = [&](EncodeKind kind, long long count, std::size_t record) {
    const long long rows = kept ? kBlockRows : kEntriesPerPart;
    std::size_t block = 0;
    for (long long first = 1; first <= count; first += rows, ++block) {
      const long long last = std::min(count, first + rows - 1);
      if (kept) {
        tasks.push_back({kind, first, last, block});
      } else {
        tasks.push_back({kind, first, last, out.Count()});
        out.Next(static_cast<std::size_t>(last - first + 1) * record);
      }
    }
  };
  split(kLines, f.SenSaigo, LineKind::kRecord);
  split(kPoints, f.TenSaigo, PointKind::kRecord);
  split(kCircles, f.EnSaigo, CircleKind::kRecord);

  // The helpers only read the tables; the caller works out the extents meanwhile (which writes
  // the extent variables alone) and then takes parts too.
  std::atomic<std::size_t> next{0};
  std::exception_ptr failed;
  std::mutex failed_lock;
  const auto work = [&] {
    try {
      for (std::size_t k; (k = next.fetch_add(1)) < tasks.size();) run_task(f, tasks[k], out, kept);
    } catch (...) {
      const std::lock_guard<std::mutex> hold(failed_lock);
      if (!failed) failed = std::current_exception();
    }
  };
  // A drawing of less than one part in all is encoded by the caller alone.
  const bool small = count_of(f.SenSaigo) + count_of(f.TenSaigo) + count_of(f.EnSaigo) <
                     static_cast<std::size_t>(kEntriesPerPart);
  // The processors the process may run on, not the machine's: a process held to two of them
  // gains nothing from helpers that only wait for each other's turn.
  const auto cores = static_cast<std::size_t>(sys::ProcessorsToRunOn());
  const std::size_t helpers =
      small ? 0
            : std::min<std::size_t>({tasks.size() > 1 ? tasks.size() - 1 : 0, kMostHelpers,
                                     cores - 1});
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  // Fewer helpers when the system gives no more threads: the tasks go to whoever takes them.
  try {
    for (std::size_t k = 0; k < helpers; ++k) threads.emplace_back(work);
  } catch (const std::system_error&) {
  }
  try {
    ZentaiHani(f);
  } catch (...) {
    next = tasks.size();
    for (auto& t : threads) t.join();
    throw;
  }
  work();
  for (auto& t : threads) t.join();
  if (failed) std::rethrow_exception(failed);
  if (kept) {
    // The blocks in file order, shared: they stay as they are while this list holds them.
    const auto share = [&](auto& table) {
      for (const KeptBlock& b : table.blocks) out.Share(b.data, b.size);
    };
    share(kept->lines);
    share(kept->points);
    share(kept->circles);
  }

  std::string head;
  ByteWriter hw(head);
  write_header(f, hw);
  IowPieces::Piece& hp = out[header_piece];
  std::memcpy(hp.data.get(), head.data(), head.size());
  hp.size = head.size();

  std::string rest;
  rest.reserve(64 + solid_bytes(f));
  ByteWriter rw(rest);
  write_rest(f, rw);
  IowPieces::Piece& tail = out.Next(rest.size());
  std::memcpy(tail.data.get(), rest.data(), rest.size());
  tail.size = rest.size();
}

std::string IowFileBytes(Form1& f) {
  IowPieces pieces;
  IowFileEncode(f, pieces);
  std::string out;
  out.reserve(pieces.Bytes());
  for (std::size_t i = 0; i < pieces.Count(); ++i) out.append(pieces[i].data.get(), pieces[i].size);
  return out;
}

std::string UnDoFileName(int n) {
  return sys::ProgramFolderText() + "UnDo" + std::to_string(static_cast<long long>(sys::ProcessId())) +
         "-" + std::to_string(n) + ".iiw";
}

std::string BackupFileName(std::time_t t) {
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char buf[128];
  std::snprintf(buf, sizeof buf, "%04d年%02d月%02d日%02d時%02d分%02d秒.iow", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return sys::ProgramFolderText() + buf;
}

std::string IowFileHozon(Form1& f) {
  std::string name;
  bool durable = true;
  if (f.BackupYoukyuu == StoredFlag::On) {
    f.BackupYoukyuu = 0;
    if (!(f.ZukeiTotal > 10 || f.Block3DKazu > 10)) return {};
    name = BackupFileName(std::time(nullptr));
  } else if (f.UnDoMode == kUnDoWriting) {
    name = UnDoFileName(f.UnDoNo);
    durable = false;  // snapshots live only as long as this run
  } else {
    name = f.FileMei;
  }
  if (name.empty()) RaiseError(75, "パス名が無効です。");
  // The save's encoding is the snapshot's: the pieces go into the file one after another. They
  // are the undo writer's when there is one (idle once waited for), and so are its blocks: memory
  // the snapshots have already touched, and the tables encoded again only where they changed.
  IowPieces own;
  IowPieces* pieces = &own;
  IowFileBlocks* blocks = nullptr;
  if (f.UnDoWriter) {
    f.UnDoWriter->Wait();
    pieces = &f.UnDoWriter->Pieces();
    blocks = &f.UnDoWriter->Blocks();
  }
  IowFileEncode(f, *pieces, blocks);
  AtomicFile file(name, durable);
  for (std::size_t i = 0; i < pieces->Count(); ++i)
    file.Write((*pieces)[i].data.get(), (*pieces)[i].size);
  file.Commit();
  return name;
}

// ---- reading

namespace {
// What the read in hand left out so far (the record readers are called one record at a time
// and add to it); reported at the end of the read.
IowNotRead g_not_read;
// The counts of the tables when the read in hand began: a table that took entries since is cut
// off at its count when the read ends, whatever its columns held past the count.
struct CountsBefore {
  long long lines = 0, circles = 0, points = 0;
  // The records of lines, circles and points (by their tags) that the check counted in the
  // bytes, -1 when they were not checked just before.
  std::array<long long, 4> checked{-1, -1, -1, -1};
};
CountsBefore g_counts_before;
// Counts a record whose values no writer puts there (no numbers, states, line types or colours
// out of range); true when it is to be passed over.
bool passed_over(bool readable) {
  if (!readable) ++g_not_read.damaged;
  return !readable;
}
// Counts a line or circle beyond the drawing's reach; true when it is to be passed over.
bool beyond_reach(bool in_reach) {
  if (!in_reach) ++g_not_read.out_of_reach;
  return !in_reach;
}
}  // namespace

// The reader grows a table ahead of the entries it stores, by an eighth at a time, instead of
// column by column for every entry; openflieiow sets every column to its table's count when it
// is done. (Room for the whole file was reserved first, so nothing moves.)
template <class Column>
bool needs_room(const Column& c, long long i) {
  return i > c.Upper();
}
// Up to the room reserved, never beyond it (that would move the columns).
template <class Column>
long long room_ahead(const Column& c, long long i) {
  const long long reserved = static_cast<long long>(c.vec().capacity()) - 1;
  return std::max(i, std::min(i + i / 8 + 1024, reserved));
}

bool IowHaniFileOut(Form1& f, ByteReader& r) {
  IowHeaderRecord h;
  ReadIowHeader(r, h);
  if (!r.ok()) return false;
  if (passed_over(header_readable(h)))
    return true;
  f.HaniXmax = h.XMax;
  f.HaniYmax = h.YMax;
  f.HaniXmin = h.XMin;
  f.HaniYmin = h.YMin;
  return true;
}

namespace {

// Row i of each table as the record of a line, circle or point fills it (the row exists).
void put_line(Form1& f, long long i, const IowSenRecord& s) {
  f.SenJoutai[i] = imported_state(f, s.Joutai);
  f.SenMugen[i] = 0;
  const double x1 = s.X1 + f.HaritukeX, y1 = s.Y1 + f.HaritukeY;
  const double x2 = s.X2 + f.HaritukeX, y2 = s.Y2 + f.HaritukeY;
  f.SenX1[i] = x1;
  f.SenY1[i] = y1;
  f.SenX2[i] = x2;
  f.SenY2[i] = y2;
  f.SenIro[i] = s.Iro;
  f.SenKakudoArr[i] = s.Kakudo;
  f.SenSenshu[i] = s.Senshu;
  f.SenWhiteFlag[i] = WhiteFlag::Shown;
  if (f.HaritukeX == 0 && f.HaritukeY == 0) {
    f.SenSeppenArr[i] = s.Seppen;
  } else {
    f.SenSeppenArr[i] = Round15(SenKakudoSeppen(x1, y1, x2, y2).SenSeppen);
  }
}

void put_circle(Form1& f, long long i, const IowEnRecord& e) {
  f.EnJoutai[i] = imported_state(f, e.Joutai);
  f.EnCX[i] = Round15(e.CX) + f.HaritukeX;
  f.EnCY[i] = Round15(e.CY) + f.HaritukeY;
  f.EnR[i] = Round15(e.R);
  f.EnKaishiKaku[i] = Round15(e.KaishiKaku);
  f.EnShuuryouKaku[i] = Round15(e.ShuuryouKaku);
  // The file holds no seam: a circle read is uncut, whatever the row held before (the first
  // rows of an emptied table keep their old values).
  f.EnZentaiKaku[i] = 0;
  f.EnSX[i] = e.SX + f.HaritukeX;
  f.EnSY[i] = e.SY + f.HaritukeY;
  f.EnEX[i] = e.EX + f.HaritukeX;
  f.EnEY[i] = e.EY + f.HaritukeY;
  f.EnIro[i] = e.Iro;
  f.EnSenshu[i] = e.Senshu;
  f.EnWhiteFlag[i] = WhiteFlag::Shown;
}

void put_point(Form1& f, long long i, const IowTenRecord& t) {
  f.TenJoutai[i] = static_cast<std::int16_t>(imported_state(f, t.Joutai));
  f.TenX[i] = t.X + f.HaritukeX;
  f.TenY[i] = t.Y + f.HaritukeY;
  f.TenIro[i] = static_cast<double>(t.Iro);
}

// How the records of each kind are stored: whether a record is stored, and if not which count
// it adds to; the row it fills; the table, by its traits (its count, its columns) and its state
// column; its count when the read began.
bool anywhere(const IowTenRecord&) { return true; }  // points have no reach
template <class R, bool (*Readable)(const R&), bool (*InReach)(const R&),
          void (*Put)(Form1&, long long, const R&), class Traits, auto States,
          long long CountsBefore::*Before>
struct RowStore {
  using Record = R;
  static bool readable(const Record& rec) { return Readable(rec); }
  static bool in_reach(const Record& rec) { return InReach(rec); }
  static void put(Form1& f, long long i, const Record& rec) { Put(f, i, rec); }
  static std::int32_t& count(Form1& f) { return Traits::array_bound(f); }
  template <class Fn>
  static void columns(Form1& f, Fn fn) {
    Traits::columns(f, fn);
  }
  static void size(Form1& f, long long upper) { redim_table<Traits>(f, upper); }
  static const auto& states(const Form1& f) { return f.*States; }
  static long long before() { return g_counts_before.*Before; }
};
using LineStore = RowStore<IowSenRecord, line_readable, line_in_reach, put_line, LineTraits,
                           &SenTable::SenJoutai, &CountsBefore::lines>;
using CircleStore = RowStore<IowEnRecord, circle_readable, circle_in_reach, put_circle,
                             CircleTraits, &EnTable::EnJoutai, &CountsBefore::circles>;
using PointStore = RowStore<IowTenRecord, point_readable, anywhere, put_point, PointTraits,
                            &TenTable::TenJoutai, &CountsBefore::points>;

// Each record read whole is stored, or counted as left out, by its kind's store.
template <class S>
void store_row(Form1& f, const typename S::Record& rec) {
  if (passed_over(S::readable(rec))) return;
  if (beyond_reach(S::in_reach(rec))) return;
  const long long i = ++S::count(f);
  if (needs_room(S::states(f), i)) S::size(f, room_ahead(S::states(f), i));
  S::put(f, i, rec);
}
void store_line(Form1& f, const IowSenRecord& s) { store_row<LineStore>(f, s); }
void store_circle(Form1& f, const IowEnRecord& e) { store_row<CircleStore>(f, e); }
void store_point(Form1& f, const IowTenRecord& t) { store_row<PointStore>(f, t); }

// One record read and stored; false when the file ends inside it.
template <class Record, void (*Read)(ByteReader&, Record&), void (*Store)(Form1&, const Record&)>
bool read_and_store(Form1& f, ByteReader& r) {
  Record rec;
  Read(r, rec);
  if (!r.ok()) return false;
  Store(f, rec);
  return true;
}

}  // namespace

bool IowSenFileOut(Form1& f, ByteReader& r) {
  return read_and_store<IowSenRecord, ReadIowSen, store_line>(f, r);
}
bool IowEnFileOut(Form1& f, ByteReader& r) {
  return read_and_store<IowEnRecord, ReadIowEn, store_circle>(f, r);
}
bool IowTenFileOut(Form1& f, ByteReader& r) {
  return read_and_store<IowTenRecord, ReadIowTen, store_point>(f, r);
}

bool IowMojiFileOut(Form1& f, ByteReader& r) {
  IowMojiRecord m;
  ReadIowMoji(r, m);
  if (!r.ok()) return false;
  if (passed_over(text_readable(m))) return true;
  const long long i = ++f.JMojiKazu;
  redim_texts(f, i);
  f.MojiKazu = f.JMojiKazu;
  JMojiRecord& t = f.JMojiTable[i];
  t.X = m.X + f.HaritukeX;
  t.Y = m.Y + f.HaritukeY;
  t.Kakudo = m.Kakudo;
  t.Takasa = m.Takasa;
  t.HabaHi = m.HabaHi;
  t.Text = std::move(m.Moji);
  t.Font = std::move(m.Font);
  t.Iro = m.Iro;
  t.Joutai = static_cast<std::int16_t>(imported_state(f, m.Joutai));
  return true;
}

bool iowsunpoufileout(Form1& f, ByteReader& r) {
  IowSunpouRecord d;
  if (!read_dimension_record(r, d)) return false;
  if (passed_over(dimension_readable(d))) return true;
  if (!dimension_kind_in_range(d)) {
    ++g_not_read.dimension_kind;
    return true;
  }
  bool stored = false;
  {
    for (int n = 1; n <= kSunpouNumberUpper; ++n) {
      SunpouRecord& s = f.SunpouHyou(d.Kind, n);
      if (s.Joutai != kJoutaiErased) continue;
      s.Joutai = kJoutaiPlain;
      s.A = d.A;
      s.B = d.B;
      SunpouPoint* p[8] = {&s.P1, &s.P2, &s.P3, &s.P4, &s.P5, &s.P6, &s.P7, &s.P8};
      for (int k = 0; k < 8; ++k) {
        if (k == 5) continue;  // P6 is not in the file
        p[k]->X = d.PX[k];
        p[k]->Y = d.PY[k];
      }
      s.C = d.C;
      std::string chi = d.Atai;
      // The value text is set left-aligned into its 20 characters.
      const std::size_t have = static_cast<std::size_t>(Cp932ByteLength(chi));
      if (have < kIowSunpouAtaiLength) chi.append(kIowSunpouAtaiLength - have, ' ');
      s.ChiMoji = chi;
      s.Bairitu = d.Bairitu;
      s.Moji = d.Moji;
      stored = true;
      break;
    }
  }
  if (!stored) ++g_not_read.dimension_full;  // every number of its kind is taken
  return true;
}

namespace {

// A pasted solid is moved so that it lands in the view region of the paste point: the four
// quadrants about the origin are where a solid's plan, front and side projections are drawn.
void paste_move_block(Form1& f, int slot) {
  Block3DRecord& blk = f.Block3DTable[slot];
  f.HaniXmax = 0;
  f.HaniYmax = 0;
  double z_max = 0;
  f.HaniXmin = 1000000;
  f.HaniYmin = 1000000;
  double z_min = 1000000;
  f.Up.Block3DMinMax(f, slot, z_max, z_min);
  const double X = f.HaritukeX, Y = f.HaritukeY;
  for (int k = 1; k <= kChoutenUpper; ++k) {
    Block3DPoint& p = blk.Chouten[k];
    double x = p.X, y = p.Y, z = p.Z;
    if (Y > 0 && X < 0) {
      x = x - f.HaniXmax - X;
      z = z - z_max + Y;
    } else if (Y < 0 && X < 0) {
      x = x - f.HaniXmax - X;
      y = y - f.HaniYmin - Y;
    } else if (Y < 0 && X > 0) {
      y = y - f.HaniYmin - Y;
      z = z - z_min + X;
    } else {
      continue;
    }
    p.X = static_cast<float>(x);
    p.Y = static_cast<float>(y);
    p.Z = static_cast<float>(z);
  }
}

// An empty block to read a solid's record into. It is large (about 40 kB): kept once rather
// than on the stack.
Block3DRecord& scratch_block() {
  static thread_local std::unique_ptr<Block3DRecord> scratch;
  if (!scratch) scratch = std::make_unique<Block3DRecord>();
  *scratch = Block3DRecord{};
  return *scratch;
}

}  // namespace

// A solid whose counts run past its vertex slots (no writer puts such counts there) could never
// be drawn: every redraw would stop on it. It is passed over like any record of values out of
// range.
bool block_readable(const UpperCalls& up, const Block3DRecord& b) {
  // The extents and the paste walk the first run's vertices, whatever the kind.
  if (b.ChoutenKazu < 0 || b.ChoutenKazu > kChoutenUpper) return false;
  if (b.AnaTenKazu < 0 || b.AnaTenKazu > kChoutenUpper) return false;
  return up.WireWithinSlots == nullptr || up.WireWithinSlots(b);
}

bool IowBlockFileOut(Form1& f, ByteReader& r) {
  Block3DRecord& rec = scratch_block();
  ReadIowBlock(r, rec);
  if (!r.ok()) return false;
  if (passed_over(block_readable(f.Up, rec))) return true;
  int slot = 0;
  // A run-time error while the solid goes in takes it out again; the reader's box names it with
  // the file, and the file counts as read in part.
  const auto error = RunUnderErrorTrap(f.ui, ErrorBox::Silent(), [&] {
    for (int b = 1; b <= kLastUserBlock; ++b) {
      if (f.Block3DTable[b].Joutai == Block3DJoutai::Free) {
        slot = b;
        break;
      }
    }
    if (slot == 0) {
      // No free block for a user's solid: the solid is passed over and named at the end.
      ++g_not_read.blocks_full;
      return;
    }
    Block3DRecord& blk = f.Block3DTable[slot];
    blk = rec;
    ++f.HenkouKaunta;
    if (!ImportsAsNewGroup(f)) {
      f.Up.BLOCK0DRAW(f, static_cast<std::uint8_t>(slot));
      return;
    }
    paste_move_block(f, slot);
    blk.Joutai = Block3DJoutai::New;
    f.Shinki3DHyoujiJoutai = HyoujiJoutai3D::Shown;
    f.Up.BLOCK0DRAW(f, static_cast<std::uint8_t>(slot));
  });
  if (error) {
    if (slot != 0) f.Block3DTable[slot] = Block3DRecord{};
    ++g_not_read.blocks_failed;
    g_not_read.blocks_failed_why = error->description;
  }
  return true;
}

namespace {

// What a check of the bytes counts as it goes: what a read into an empty drawing would leave
// out, and the solids and dimensions of each kind it would store.
struct CheckCounts {
  const UpperCalls& up;
  IowNotRead not_read;
  int blocks = 0;
  std::array<int, kSunpouKindUpper + 1> dimensions{};
  std::array<long long, 4> records{};  // records of lines, circles and points, by their tags
};

// What the last check found of the bytes it checked, for a read of the same bytes straight
// after (a snapshot checked before it replaces the drawing): how many records of each kind
// they hold, so that the reader reserves room for what comes rather than for as many records
// of each kind as the bytes could hold (on a large drawing, memory it would touch afresh).
// Known by where the bytes are and how long; bytes changed in place since only make the room
// wrong, which the reader copes with.
struct Checked {
  const char* data = nullptr;
  std::size_t size = 0;
  std::array<long long, 4> records{};
};
Checked g_checked;

// What the check counts of one record of a kind that is only judged readable or not.
template <class Record, auto Readable>
void judge(const Record& rec, CheckCounts& c) {
  if (!Readable(rec)) ++c.not_read.damaged;
}

// Lines and circles are also left out beyond the drawing's reach.
template <class Record, auto Readable, auto InReach>
void judge_reach(const Record& rec, CheckCounts& c) {
  if (!Readable(rec)) {
    ++c.not_read.damaged;
  } else if (!InReach(rec)) {
    ++c.not_read.out_of_reach;
  }
}

// The check of one record of a fixed kind.
template <class Record, auto Read, auto Judge>
bool check_record(ByteReader& r, CheckCounts& c) {
  Record rec;
  Read(r, rec);
  if (!r.ok()) return false;
  Judge(rec, c);
  return true;
}

// A record of a kind that comes in long runs (lines, circles, points), given by its type, tag,
// body size and run decoder. The records of the same kind that follow the one just read, whole
// and back to back, are handed to `each` in file order, a batch at a time: one look at their
// tags, one decoding, instead of the framing of every record on its own. The run ends at the
// first record of another kind or one cut short, which the framing then meets as usual.
// The fewest records of each half of a run read or checked in two halves at once.
constexpr std::size_t kLeastHalf = std::size_t{1} << 14;

template <class Record, std::uint8_t Tag, int Body, auto Decode>
struct RunKind {
  template <class Each>
  static void each_following(ByteReader& r, Each each) {
    constexpr std::size_t stride = 1 + Body, batch_size = 256;
    Record batch[batch_size];
    for (;;) {
      const std::size_t whole = std::min(r.Remaining() / stride, batch_size);
      const unsigned char* at = r.Ahead(whole * stride);
      std::size_t n = 0;
      while (n < whole && at[n * stride] == Tag) ++n;
      if (n == 0) return;
      r.Take(n * stride);
      Decode(at, n, batch);
      for (std::size_t k = 0; k < n; ++k) each(batch[k]);
      if (n < batch_size) return;
    }
  }
  // The run read into the drawing: the first record as every record is read, the rest stored
  // as it stores them.
  template <bool (*ReadOne)(Form1&, ByteReader&), void (*Store)(Form1&, const Record&),
            class Rows>
  static bool read(Form1& f, ByteReader& r) {
    if (!ReadOne(f, r)) return false;
    if (!stored_in_halves<Rows>(f, r))
      each_following(r, [&f](const Record& rec) { Store(f, rec); });
    return true;
  }
  // The run checked: every record judged as the check judges one.
  template <auto ReadRecord, void (*Judge)(const Record&, CheckCounts&)>
  static bool check(ByteReader& r, CheckCounts& c) {
    const std::size_t from = r.Position();
    if (!check_record<Record, ReadRecord, Judge>(r, c)) return false;
    if (!judged_in_halves<Judge>(r, c))
      each_following(r, [&c](const Record& rec) { Judge(rec, c); });
    c.records[Tag] += 1 + static_cast<long long>((r.Position() - from - Body) / (1 + Body));
    return true;
  }

 private:
  // The bytes of the first half of what is left, when the run there is read or checked in two
  // halves at once; 0 when it is too short to be worth a thread, the process has one processor
  // to run on, or the run plainly ends before the middle (the record there is of another kind).
  static std::size_t first_half(const ByteReader& r) {
    constexpr std::size_t stride = 1 + Body;
    const std::size_t whole = r.Remaining() / stride;
    if (whole < 2 * kLeastHalf || sys::ProcessorsToRunOn() < 2) return 0;
    const std::size_t half = whole / 2 * stride;
    return r.Ahead(r.Remaining())[half] == Tag ? half : 0;
  }

  // A long run read in two halves at once, as the check judges it: the second half's rows are
  // filled from where the first half's would end if it stored every record. That holds when
  // the first half is all records of the run, none left out; otherwise the first half's rows
  // stand and the framing goes on after them, reading the rest of the run as a run of its own
  // (the rows the second half filled past the first's are filled again, or cut off when the
  // read ends). Only once the table took an entry in this read, which then cuts it off at its
  // count, and only when a record's row depends on nothing stored before it: no group numbers
  // to give (a drawing with no group), no paste point, no new group. The columns are made as
  // long as the run may need first, within the room the read reserved, so that no thread
  // moves them and the sizing cannot fail.
  template <class Rows>
  static bool stored_in_halves(Form1& f, ByteReader& r) {
    if (ImportsAsNewGroup(f) || f.Groopkk != kGroopFirst || f.HaritukeX != 0 ||
        f.HaritukeY != 0)
      return false;
    constexpr std::size_t stride = 1 + Body;
    const std::size_t whole = r.Remaining() / stride;
    const std::size_t half = first_half(r);
    if (half == 0) return false;
    const std::size_t half_records = half / stride;
    const unsigned char* at = r.Ahead(r.Remaining());
    const long long base = Rows::count(f);
    if (base <= Rows::before()) return false;
    // No record of this kind lies past `upper` (nor past the records the check counted, when
    // it counted these bytes: should they have changed since, a half that finds more stops,
    // and the run is read one record after another); the rows up to it stay as they were.
    long long upper = base + static_cast<long long>(whole);
    if (const long long counted = g_counts_before.checked[Tag]; counted >= 0) {
      if (Rows::before() + counted < base) return false;  // not the bytes counted
      upper = std::min(upper, Rows::before() + counted);
    }
    bool room = true;
    Rows::columns(f, [&](const auto& column) {
      room = room && static_cast<long long>(column.vec().capacity()) > upper;
    });
    if (!room) return false;
    size_in_two<Rows>(f, upper);
    // The rows one half fills, and the records it left out.
    struct Half {
      long long last, upper;
      long long damaged = 0, out_of_reach = 0;
      bool full = false;  // a record found no row
      void take(Form1& f, const Record& rec) {
        if (!Rows::readable(rec)) {
          ++damaged;
        } else if (!Rows::in_reach(rec)) {
          ++out_of_reach;
        } else if (last < upper) {
          Rows::put(f, ++last, rec);
        } else {
          full = true;
        }
      }
    };
    ByteReader first(at, half), second(at + half, r.Remaining() - half);
    Half a{base, upper}, b{base + static_cast<long long>(half_records), upper};
    // What the second half raises counts only when its rows are taken.
    std::exception_ptr failed;
    const auto later = [&] {
      try {
        each_following(second, [&](const Record& rec) { b.take(f, rec); });
      } catch (...) {
        failed = std::current_exception();
      }
    };
    const auto earlier = [&] {
      each_following(first, [&](const Record& rec) { a.take(f, rec); });
    };
    if (!BothAtOnce(later, earlier)) return false;  // one record after another, into the rows made
    const bool joined = first.AtEnd() && a.damaged == 0 && a.out_of_reach == 0;
    if (a.full || (joined && b.full)) return false;  // more records than counted
    if (failed && joined) std::rethrow_exception(failed);
    Rows::count(f) = static_cast<std::int32_t>(joined ? b.last : a.last);
    g_not_read.damaged += a.damaged + (joined ? b.damaged : 0);
    g_not_read.out_of_reach += a.out_of_reach + (joined ? b.out_of_reach : 0);
    r.Take(joined ? half + second.Position() : first.Position());
    return true;
  }

  // The columns made `upper` long, within their room, every other column on a thread of its
  // own: on a table emptied before a load, the clearing of the rows to come is most of it.
  template <class Rows>
  static void size_in_two(Form1& f, long long upper) {
    const auto size_every_other = [&f, upper](int odd) {
      int k = 0;
      Rows::columns(f, [&](auto& column) {
        if (k++ % 2 == odd) column.Redim(upper);
      });
    };
    if (!BothAtOnce([&] { size_every_other(1); }, [&] { size_every_other(0); }))
      Rows::size(f, upper);
  }

  // A long run (a large drawing's lines) is judged in two halves at once, a thread each: the
  // bytes from the middle of what is left are judged as if the run reached them, and that
  // half's counts are taken only when the first half is all records of the run; otherwise the
  // run ended in the first half, and where it ended is where the framing goes on, as it would
  // one half after the other. The judges of these kinds only add up the records left out,
  // which do not depend on the order. False when the run is too short to be worth a thread
  // (or none could be had): nothing was judged then.
  template <void (*Judge)(const Record&, CheckCounts&)>
  static bool judged_in_halves(ByteReader& r, CheckCounts& c) {
    const std::size_t half = first_half(r);
    if (half == 0) return false;
    const unsigned char* at = r.Ahead(r.Remaining());
    ByteReader first(at, half), second(at + half, r.Remaining() - half);
    CheckCounts later{c.up, {}, 0, {}};
    if (!BothAtOnce(
            [&second, &later] {
              each_following(second, [&later](const Record& rec) { Judge(rec, later); });
            },
            [&first, &c] { each_following(first, [&c](const Record& rec) { Judge(rec, c); }); }))
      return false;
    if (!first.AtEnd()) {
      r.Take(first.Position());
      return true;
    }
    c.not_read.damaged += later.not_read.damaged;
    c.not_read.out_of_reach += later.not_read.out_of_reach;
    r.Take(half + second.Position());
    return true;
  }
};
using LineRun = RunKind<IowSenRecord, kIowTagSen, kIowSenBodySize, DecodeIowSenRun>;
using CircleRun = RunKind<IowEnRecord, kIowTagEn, kIowEnBodySize, DecodeIowEnRun>;
using PointRun = RunKind<IowTenRecord, kIowTagTen, kIowTenBodySize, DecodeIowTenRun>;

bool check_dimension(ByteReader& r, CheckCounts& c) {
  IowSunpouRecord d;
  if (!read_dimension_record(r, d)) return false;
  if (!dimension_readable(d)) {
    ++c.not_read.damaged;
  } else if (!dimension_kind_in_range(d)) {
    ++c.not_read.dimension_kind;
  } else if (++c.dimensions[static_cast<std::size_t>(d.Kind)] > kSunpouNumberUpper) {
    ++c.not_read.dimension_full;
  }
  return true;
}

bool check_block(ByteReader& r, CheckCounts& c) {
  Block3DRecord& rec = scratch_block();
  ReadIowBlock(r, rec);
  if (!r.ok()) return false;
  if (!block_readable(c.up, rec)) {
    ++c.not_read.damaged;
  } else if (++c.blocks > kLastUserBlock) {
    ++c.not_read.blocks_full;
  }
  return true;
}

// A dimension read turns the automatic scale off.
bool read_dimension(Form1& f, ByteReader& r) {
  f.JidouBairitu = JidouBairitu::Off;
  f.Commandjibairitu->SetBackColor(kButtonFace);
  return iowsunpoufileout(f, r);
}

// Each record kind of the file: its tag, how it is read into the drawing, how it is checked.
// Both return false when the file ends inside the record.
struct RecordKind {
  std::uint8_t tag;
  bool (*read)(Form1&, ByteReader&);
  bool (*check)(ByteReader&, CheckCounts&);
};
constexpr RecordKind kRecordKinds[] = {
    {kIowTagHani, IowHaniFileOut,
     check_record<IowHeaderRecord, ReadIowHeader, judge<IowHeaderRecord, header_readable>>},
    {kIowTagSen, LineRun::read<IowSenFileOut, store_line, LineStore>,
     LineRun::check<ReadIowSen, judge_reach<IowSenRecord, line_readable, line_in_reach>>},
    {kIowTagEn, CircleRun::read<IowEnFileOut, store_circle, CircleStore>,
     CircleRun::check<ReadIowEn, judge_reach<IowEnRecord, circle_readable, circle_in_reach>>},
    {kIowTagTen, PointRun::read<IowTenFileOut, store_point, PointStore>,
     PointRun::check<ReadIowTen, judge<IowTenRecord, point_readable>>},
    {kIowTagMoji, IowMojiFileOut,
     check_record<IowMojiRecord, ReadIowMoji, judge<IowMojiRecord, text_readable>>},
    {kIowTagSunpou, read_dimension, check_dimension},
    {kIowTagBlock, IowBlockFileOut, check_block},
};

// Frames the bytes into records up to the end tag, handing each record's kind to `record`
// (false when the file ends inside it), and notes in `n` where it stopped. Every writer of the
// format begins with the header and closes with the end tag: bytes that begin otherwise, or
// hold a tag no record begins with, are no drawing file (Foreign); a record cut short or a
// missing end tag is a cut file (Cut), and so is an empty file. Bytes after the end tag are
// not read and counted so: a stray zero byte where a record should begin ends the records
// there, and what follows it is named rather than lost without a word.
template <class Record>
void each_record(std::string_view bytes, ByteReader& r, IowNotRead& n, Record record) {
  if (!r.AtEnd() && static_cast<std::uint8_t>(bytes[0]) != kIowTagHani) {
    n.stop = IowNotRead::Stop::Foreign;
    n.stop_at = 0;
    return;
  }
  while (!r.AtEnd()) {
    const std::size_t at = r.Position();
    const std::uint8_t tag = r.U8();
    if (tag == kIowTagEnd) {
      n.after_end = r.Remaining();
      return;
    }
    const auto kind = std::find_if(std::begin(kRecordKinds), std::end(kRecordKinds),
                                   [&](const RecordKind& k) { return k.tag == tag; });
    bool whole = false;
    try {
      if (kind == std::end(kRecordKinds)) throw CorruptFile{};
      whole = record(*kind);
    } catch (const CorruptFile&) {
      n.stop = IowNotRead::Stop::Foreign;
      n.stop_at = at;
      return;
    }
    if (!whole) {
      n.stop = IowNotRead::Stop::Cut;
      return;
    }
  }
  n.stop = IowNotRead::Stop::Cut;
}

}  // namespace

bool openflieiow(Form1& f, std::string_view bytes, const std::string& name) {
  f.HaniXmax = 500;
  f.HaniYmax = 500;
  f.HaniXmin = -500;
  f.HaniYmin = -500;
  g_not_read = IowNotRead{};
  ByteReader r(bytes);
  // Room for as many lines, circles and points as the bytes hold when the check just counted
  // them, else as many as they could hold, so that a large drawing's columns are not moved
  // again and again while they grow.
  const bool counted = g_checked.data == bytes.data() && g_checked.size == bytes.size();
  const auto most = [&](int body, std::uint8_t tag) {
    return counted ? g_checked.records[tag] : static_cast<long long>(bytes.size() / (1 + body));
  };
  // A table whose room falls short takes an eighth more than this file needs: the next snapshot
  // read, a few records longer, then finds its room, instead of moving every column to memory it
  // must touch afresh.
  const auto ahead = [](const auto& column, long long upper) {
    const long long room = static_cast<long long>(column.vec().capacity()) - 1;
    return room >= upper ? upper : upper + upper / 8;
  };
  const std::int32_t lines_before = f.SenKazu, circles_before = f.EnKazu, points_before = f.TenKazu;
  g_counts_before = {lines_before, circles_before, points_before, {-1, -1, -1, -1}};
  if (counted) g_counts_before.checked = g_checked.records;
  reserve_lines(f, ahead(f.SenX1, f.SenKazu + most(kIowSenBodySize, kIowTagSen)));
  reserve_circles(f, ahead(f.EnCX, f.EnKazu + most(kIowEnBodySize, kIowTagEn)));
  reserve_points(f, ahead(f.TenX, f.TenKazu + most(kIowTenBodySize, kIowTagTen)));
  bool read_all = false;
  // A run-time error on the way (memory that could not be had) ends the read: said in words,
  // with the file, and the file counts as read in part.
  const ErrorBoxFormatter stopped = [&name](const RuntimeError& e) {
    return file_named(name) + "を読み込む途中でエラーが起きました（" + e.description +
           "）。そこまでの図形を読み込みました。";
  };
  RunUnderErrorTrap(f.ui, stopped, [&] {
    IowNotRead& n = g_not_read;
    each_record(bytes, r, n, [&](const RecordKind& k) { return k.read(f, r); });
    read_all = n.Whole();
    if (!read_all) show_box(f, not_read_box(name, n));
  });
  // A table that took entries ends at its count, as if grown one entry at a time.
  if (f.SenKazu > lines_before) redim_lines(f, f.SenKazu);
  if (f.EnKazu > circles_before) redim_circles(f, f.EnKazu);
  if (f.TenKazu > points_before) redim_points(f, f.TenKazu);
  return read_all;
}

std::string IowFileTrouble(const Form1& f, std::string_view bytes, const std::string& name) {
  ByteReader r(bytes);
  CheckCounts counts{f.Up, {}, 0, {}, {}};
  each_record(bytes, r, counts.not_read, [&](const RecordKind& k) { return k.check(r, counts); });
  g_checked = {bytes.data(), bytes.size(), counts.records};
  return not_read_box(name, counts.not_read);
}

}  // namespace vn
