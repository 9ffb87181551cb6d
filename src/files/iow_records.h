// The records of the drawing file (.iow drawings, .iiw undo snapshots, .bhn parts, dated
// backups): a stream of records, each a one-byte tag and a body packed field by field,
// little-endian, with no alignment gaps. Texts are CP932 inside the file, UTF-8 here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vn {

class ByteReader;
class ByteWriter;
struct Block3DRecord;

enum IowTag : std::uint8_t {
  kIowTagEnd = 0,
  kIowTagSen = 1,
  kIowTagEn = 2,
  kIowTagTen = 3,
  kIowTagMoji = 4,
  kIowTagSunpou = 5,
  kIowTagHani = 6,
  kIowTagBlock = 7,
};

// Body sizes of the fixed records.
inline constexpr int kIowHaniBodySize = 32;
inline constexpr int kIowSenBodySize = 57;
inline constexpr int kIowTenBodySize = 24;
inline constexpr int kIowEnBodySize = 81;
inline constexpr int kIowMojiBodyFixedSize = 50;     // plus the two text lengths
inline constexpr int kIowSunpouBodyFixedSize = 166;  // plus the text length, after the kind field
inline constexpr int kIowSunpouKindFieldSize = 4;
inline constexpr int kIowBlockBodySize = 34218;

// Tag 6: the drawing extents when the file was written.
struct IowHeaderRecord {
  double XMax = 0, YMax = 0, XMin = 0, YMin = 0;
};

// Tag 1: one line.
struct IowSenRecord {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Kakudo = 0;  // direction in degrees
  double Seppen = 0;  // intercept
  std::uint8_t Senshu = 0;
  std::int32_t Iro = 0;
  std::int32_t Joutai = 0;
};

// Tag 3: one point.
struct IowTenRecord {
  double X = 0, Y = 0;
  std::int32_t Iro = 0;
  std::int32_t Joutai = 0;
};

// Tag 2: one circle or arc.
struct IowEnRecord {
  double CX = 0, CY = 0, R = 0;
  double KaishiKaku = 0, ShuuryouKaku = 0;  // degrees
  double SX = 0, SY = 0, EX = 0, EY = 0;    // start and end point
  std::uint8_t Senshu = 0;
  std::int32_t Iro = 0;
  std::int32_t Joutai = 0;
};

// Tag 4: one text.
struct IowMojiRecord {
  double X = 0, Y = 0, Kakudo = 0, Takasa = 0, HabaHi = 0;
  std::string Moji;
  std::int16_t Joutai = 0;
  std::string Font;
  std::int32_t Iro = 0;
};

// Tag 5: one committed dimension, its kind first. P holds P1..P8 at indices 0..7; P6 (index 5)
// is not part of the file.
struct IowSunpouRecord {
  std::int16_t Kind = 0;
  double A = 0, B = 0;
  double PX[8] = {}, PY[8] = {};
  double C = 0;
  std::string Atai;  // the value text, 20 characters in the file
  double Bairitu = 0;
  std::string Moji;
};

inline constexpr int kIowSunpouAtaiLength = 20;
// The kind field: the code of a 16-bit integer value, then the kind.
inline constexpr std::uint16_t kIowSunpouKindCode = 2;

void WriteIowHeader(ByteWriter& w, const IowHeaderRecord& r);
void WriteIowSen(ByteWriter& w, const IowSenRecord& r);
void WriteIowTen(ByteWriter& w, const IowTenRecord& r);
void WriteIowEn(ByteWriter& w, const IowEnRecord& r);
void WriteIowMoji(ByteWriter& w, const IowMojiRecord& r);
void WriteIowSunpou(ByteWriter& w, const IowSunpouRecord& r);  // kind field and record

void WriteIowBlock(ByteWriter& w, const Block3DRecord& b);

// The same records with their tag byte, put into room already made (1 + the body size) by a
// writer that fills the output in place; each returns the end of what it put there.
char* PutIowSen(char* at, const IowSenRecord& r);
char* PutIowTen(char* at, const IowTenRecord& r);
char* PutIowEn(char* at, const IowEnRecord& r);

// Each reads one body (without its tag). The result is meaningful only when r.ok() afterwards.
void ReadIowHeader(ByteReader& r, IowHeaderRecord& out);
void ReadIowSen(ByteReader& r, IowSenRecord& out);
void ReadIowTen(ByteReader& r, IowTenRecord& out);
void ReadIowEn(ByteReader& r, IowEnRecord& out);
void ReadIowMoji(ByteReader& r, IowMojiRecord& out);
// Runs of whole fixed-size records as they stand in a file, each its tag byte and its body, back
// to back: the n bodies from `at` on decoded into out[0..n) (the tags are not looked at). The
// lines, circles and points of a drawing come in long runs, read so a batch at a time.
void DecodeIowSenRun(const unsigned char* at, std::size_t n, IowSenRecord* out);
void DecodeIowTenRun(const unsigned char* at, std::size_t n, IowTenRecord* out);
void DecodeIowEnRun(const unsigned char* at, std::size_t n, IowEnRecord* out);
// Returns the kind code read (2 in every file the program writes).
std::uint16_t ReadIowSunpou(ByteReader& r, IowSunpouRecord& out);
void ReadIowBlock(ByteReader& r, Block3DRecord& out);

}  // namespace vn
