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

// Each takes the record as it is given: const when writing.
constexpr auto header_fields = [](auto& io, auto& r) {
  io(r.XMax);
  io(r.YMax);
  io(r.XMin);
  io(r.YMin);
};

constexpr auto sen_fields = [](auto& io, auto& r) {
  io(r.X1);
  io(r.Y1);
  io(r.X2);
  io(r.Y2);
  io(r.Kakudo);
  io(r.Seppen);
  io(r.Senshu);
  io(r.Iro);
  io(r.Joutai);
};

constexpr auto ten_fields = [](auto& io, auto& r) {
  io(r.X);
  io(r.Y);
  io(r.Iro);
  io(r.Joutai);
};

constexpr auto en_fields = [](auto& io, auto& r) {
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
};

constexpr auto moji_fields = [](auto& io, auto& r) {
  io(r.X);
  io(r.Y);
  io(r.Kakudo);
  io(r.Takasa);
  io(r.HabaHi);
  io(r.Moji);
  io(r.Joutai);
  io(r.Font);
  io(r.Iro);
};

// The record after its kind field.
constexpr auto sunpou_fields = [](auto& io, auto& r) {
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
};

// The block body: 2,011 vertex slots of 17 bytes, then the block's own fields.
constexpr auto block_fields = [](auto& io, auto& b) {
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
};

// A record written or read by walking its field list once.
template <class Rec, class Fields>
void write_record(ByteWriter& w, const Rec& r, Fields fields) {
  FieldWriter io{w};
  fields(io, r);
}
template <class Rec, class Fields>
void read_record(ByteReader& r, Rec& out, Fields fields) {
  FieldReader io{r};
  fields(io, out);
}

}  // namespace

void WriteIowHeader(ByteWriter& w, const IowHeaderRecord& r) { write_record(w, r, header_fields); }

void WriteIowSen(ByteWriter& w, const IowSenRecord& r) { write_record(w, r, sen_fields); }

void WriteIowTen(ByteWriter& w, const IowTenRecord& r) { write_record(w, r, ten_fields); }

void WriteIowEn(ByteWriter& w, const IowEnRecord& r) { write_record(w, r, en_fields); }

void WriteIowMoji(ByteWriter& w, const IowMojiRecord& r) { write_record(w, r, moji_fields); }

void WriteIowSunpou(ByteWriter& w, const IowSunpouRecord& r) {
  w.U16(kIowSunpouKindCode);
  write_record(w, r, sunpou_fields);
}

void WriteIowBlock(ByteWriter& w, const Block3DRecord& b) { write_record(w, b, block_fields); }

namespace {
// A fixed-size record walked over its field list into room made for it, after its tag.
template <class Rec, class Fields>
char* put_record(char* at, std::uint8_t tag, const Rec& r, Fields fields) {
  *at = static_cast<char>(tag);
  SlotWriter io{at + 1};
  fields(io, r);
  return io.at;
}
}  // namespace

char* PutIowSen(char* at, const IowSenRecord& r) {
  return put_record(at, kIowTagSen, r, sen_fields);
}
char* PutIowTen(char* at, const IowTenRecord& r) {
  return put_record(at, kIowTagTen, r, ten_fields);
}
char* PutIowEn(char* at, const IowEnRecord& r) { return put_record(at, kIowTagEn, r, en_fields); }

void ReadIowHeader(ByteReader& r, IowHeaderRecord& out) { read_record(r, out, header_fields); }

namespace {
// The bytes a fixed-size record's fields take, for the records read and put in one step.
struct SizeCounter {
  std::size_t n = 0;
  template <typename T>
  constexpr void operator()(const T&) {
    n += sizeof(T);
  }
};
template <class Rec, class Fields>
constexpr std::size_t body_size(Fields fields) {
  SizeCounter c;
  const Rec r{};
  fields(c, r);
  return c.n;
}
static_assert(body_size<IowSenRecord>(sen_fields) == kIowSenBodySize);
static_assert(body_size<IowTenRecord>(ten_fields) == kIowTenBodySize);
static_assert(body_size<IowEnRecord>(en_fields) == kIowEnBodySize);

// Reads fixed-width fields from bytes known to be there.
struct SlotReader {
  const unsigned char* at;
  template <typename T>
  void operator()(T& v) {
    v = binary_io_detail::load_le<T>(at);
    at += sizeof v;
  }
};
// A fixed-size record: read in one step when the whole body is there, else field by field so
// that the end of the bytes is met as everywhere.
template <class Rec, class Fields>
void read_fixed_record(ByteReader& r, Rec& out, Fields fields, int size) {
  if (const unsigned char* at = r.Take(static_cast<std::size_t>(size))) {
    SlotReader io{at};
    fields(io, out);
    return;
  }
  read_record(r, out, fields);
}
// n whole records of tag and body, back to back.
template <class Rec, class Fields>
void decode_run(const unsigned char* at, std::size_t n, Rec* out, Fields fields, int size) {
  for (std::size_t k = 0; k < n; ++k, at += 1 + size) {
    SlotReader io{at + 1};
    fields(io, out[k]);
  }
}
}  // namespace

void DecodeIowSenRun(const unsigned char* at, std::size_t n, IowSenRecord* out) {
  decode_run(at, n, out, sen_fields, kIowSenBodySize);
}
void DecodeIowTenRun(const unsigned char* at, std::size_t n, IowTenRecord* out) {
  decode_run(at, n, out, ten_fields, kIowTenBodySize);
}
void DecodeIowEnRun(const unsigned char* at, std::size_t n, IowEnRecord* out) {
  decode_run(at, n, out, en_fields, kIowEnBodySize);
}

void ReadIowSen(ByteReader& r, IowSenRecord& out) {
  read_fixed_record(r, out, sen_fields, kIowSenBodySize);
}

void ReadIowTen(ByteReader& r, IowTenRecord& out) {
  read_fixed_record(r, out, ten_fields, kIowTenBodySize);
}

void ReadIowEn(ByteReader& r, IowEnRecord& out) {
  read_fixed_record(r, out, en_fields, kIowEnBodySize);
}

void ReadIowMoji(ByteReader& r, IowMojiRecord& out) { read_record(r, out, moji_fields); }

std::uint16_t ReadIowSunpou(ByteReader& r, IowSunpouRecord& out) {
  std::uint16_t code = r.U16();
  read_record(r, out, sunpou_fields);
  return code;
}

void ReadIowBlock(ByteReader& r, Block3DRecord& b) {
  if (r.Remaining() < static_cast<std::size_t>(kIowBlockBodySize)) {
    r.Skip(kIowBlockBodySize);  // marks the reader truncated
    return;
  }
  read_record(r, b, block_fields);
}

}  // namespace vn
