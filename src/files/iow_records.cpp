#include "files/iow_records.h"

#include "files/binary_io.h"
#include "state/block_array.h"

namespace vn {

namespace {
// The points of a dimension that the file holds, in file order: P1..P5, P7, P8.
constexpr int kSunpouFilePoints[] = {0, 1, 2, 3, 4, 6, 7};

// Each record's fields are listed once, in file order, and walked by the writer or the reader,
// so that what is written and what is read back cannot drift apart. A field's C++ type gives
// its encoding in the file.
// Puts fixed-width fields one after another into room already made in the output.
struct SlotWriter {
  char* at;
  template <typename T>
  void operator()(T v) {
    binary_io_detail::store_le(at, v);
    at += sizeof v;
  }
};

template <typename Io, typename Point>
void point_fields(Io& io, Point& p) {
  io(p.X);
  io(p.Y);
  io(p.Z);
  io(p.Tag);
  io(p.Code);
  io(p.Link);
}
inline constexpr std::size_t kIowPointSize =
    3 * sizeof(float) + sizeof(std::uint8_t) + 2 * sizeof(std::int16_t);
static_assert(kIowPointSize * (kChoutenUpper + 1) + 31 == kIowBlockBodySize,
              "the vertex slots are followed by 31 bytes of the block's own fields");

struct FieldWriter {
  ByteWriter& w;
  // The vertex slots are most of a snapshot's bytes: the room for all of them is made once and
  // filled in place, instead of the output growing by every field.
  template <std::size_t N>
  void points(const Block3DPoint (&slots)[N]) {
    SlotWriter sw{w.Extend(N * kIowPointSize)};
    for (const auto& p : slots) point_fields(sw, p);
  }
  void operator()(double v) { w.F64(v); }
  void operator()(float v) { w.F32(v); }
  void operator()(std::uint8_t v) { w.U8(v); }
  void operator()(std::int16_t v) { w.I16(v); }
  void operator()(std::int32_t v) { w.I32(v); }
  void operator()(const std::string& v) { w.Cp932String(v); }
  void fixed(const std::string& v, int n) { w.FixedCp932(v, n); }
};

struct FieldReader {
  ByteReader& r;
  template <std::size_t N>
  void points(Block3DPoint (&slots)[N]) {
    for (auto& p : slots) point_fields(*this, p);
  }
  void operator()(double& v) { v = r.F64(); }
  void operator()(float& v) { v = r.F32(); }
  void operator()(std::uint8_t& v) { v = r.U8(); }
  void operator()(std::int16_t& v) { v = r.I16(); }
  void operator()(std::int32_t& v) { v = r.I32(); }
  void operator()(std::string& v) { v = r.Cp932String(); }
  void fixed(std::string& v, int n) { v = r.FixedCp932(n); }
};

// Rec is the record, const when writing.
template <typename Io, typename Rec>
void header_fields(Io& io, Rec& r) {
  io(r.XMax);
  io(r.YMax);
  io(r.XMin);
  io(r.YMin);
}

template <typename Io, typename Rec>
void sen_fields(Io& io, Rec& r) {
  io(r.X1);
  io(r.Y1);
  io(r.X2);
  io(r.Y2);
  io(r.Kakudo);
  io(r.Seppen);
  io(r.Senshu);
  io(r.Iro);
  io(r.Joutai);
}

template <typename Io, typename Rec>
void ten_fields(Io& io, Rec& r) {
  io(r.X);
  io(r.Y);
  io(r.Iro);
  io(r.Joutai);
}

template <typename Io, typename Rec>
void en_fields(Io& io, Rec& r) {
  io(r.CX);
  io(r.CY);
  io(r.R);
  io(r.KaishiKaku);
  io(r.ShuuryouKaku);
  io(r.SX);
  io(r.SY);
  io(r.EX);
  io(r.EY);
  io(r.Senshu);
  io(r.Iro);
  io(r.Joutai);
}

template <typename Io, typename Rec>
void moji_fields(Io& io, Rec& r) {
  io(r.X);
  io(r.Y);
  io(r.Kakudo);
  io(r.Takasa);
  io(r.HabaHi);
  io(r.Moji);
  io(r.Joutai);
  io(r.Font);
  io(r.Iro);
}

// The record after its kind field.
template <typename Io, typename Rec>
void sunpou_fields(Io& io, Rec& r) {
  io(r.Kind);
  io(r.A);
  io(r.B);
  for (int p : kSunpouFilePoints) {
    io(r.PX[p]);
    io(r.PY[p]);
  }
  io(r.C);
  io.fixed(r.Atai, kIowSunpouAtaiLength);
  io(r.Bairitu);
  io(r.Moji);
}

// The block body: 2,011 vertex slots of 17 bytes, then the block's own fields.
template <typename Io, typename Rec>
void block_fields(Io& io, Rec& b) {
  io.points(b.Chouten);
  io(b.Joutai);
  io(b.Kata);
  io(b.ChoutenKazu);
  io(b.Iro);
  io(b.SenShu);
  io(b.Hankei);
  io(b.TojiFlag);
  io(b.AnaFlag);
  io(b.AnaTenKazu);
  io(b.ChuusinFlag);
  io(b.TsuikaSenFlag);
  io(b.KazuA);
  io(b.KazuB);
  io(b.KazuC);
  io(b.KazuD);
}

}  // namespace

void WriteIowHeader(ByteWriter& w, const IowHeaderRecord& r) {
  FieldWriter io{w};
  header_fields(io, r);
}

void WriteIowSen(ByteWriter& w, const IowSenRecord& r) {
  FieldWriter io{w};
  sen_fields(io, r);
}

void WriteIowTen(ByteWriter& w, const IowTenRecord& r) {
  FieldWriter io{w};
  ten_fields(io, r);
}

void WriteIowEn(ByteWriter& w, const IowEnRecord& r) {
  FieldWriter io{w};
  en_fields(io, r);
}

void WriteIowMoji(ByteWriter& w, const IowMojiRecord& r) {
  FieldWriter io{w};
  moji_fields(io, r);
}

void WriteIowSunpou(ByteWriter& w, const IowSunpouRecord& r) {
  w.U16(kIowSunpouKindCode);
  FieldWriter io{w};
  sunpou_fields(io, r);
}

void WriteIowBlock(ByteWriter& w, const Block3DRecord& b) {
  FieldWriter io{w};
  block_fields(io, b);
}

void ReadIowHeader(ByteReader& r, IowHeaderRecord& out) {
  FieldReader io{r};
  header_fields(io, out);
}

void ReadIowSen(ByteReader& r, IowSenRecord& out) {
  FieldReader io{r};
  sen_fields(io, out);
}

void ReadIowTen(ByteReader& r, IowTenRecord& out) {
  FieldReader io{r};
  ten_fields(io, out);
}

void ReadIowEn(ByteReader& r, IowEnRecord& out) {
  FieldReader io{r};
  en_fields(io, out);
}

void ReadIowMoji(ByteReader& r, IowMojiRecord& out) {
  FieldReader io{r};
  moji_fields(io, out);
}

std::uint16_t ReadIowSunpou(ByteReader& r, IowSunpouRecord& out) {
  std::uint16_t code = r.U16();
  FieldReader io{r};
  sunpou_fields(io, out);
  return code;
}

void ReadIowBlock(ByteReader& r, Block3DRecord& b) {
  if (r.Remaining() < static_cast<std::size_t>(kIowBlockBodySize)) {
    r.Skip(kIowBlockBodySize);  // marks the reader truncated
    return;
  }
  FieldReader io{r};
  block_fields(io, b);
}

}  // namespace vn
