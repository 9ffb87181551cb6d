#include "files/iow_records.h"

#include "files/binary_io.h"
#include "state/block_array.h"

namespace vn {

namespace {
// The points of a dimension that the file holds, in file order: P1..P5, P7, P8.
constexpr int kSunpouFilePoints[] = {0, 1, 2, 3, 4, 6, 7};
}  // namespace

void WriteIowHeader(ByteWriter& w, const IowHeaderRecord& r) {
  w.F64(r.XMax);
  w.F64(r.YMax);
  w.F64(r.XMin);
  w.F64(r.YMin);
}

void WriteIowSen(ByteWriter& w, const IowSenRecord& r) {
  w.F64(r.X1);
  w.F64(r.Y1);
  w.F64(r.X2);
  w.F64(r.Y2);
  w.F64(r.Kakudo);
  w.F64(r.Seppen);
  w.U8(r.Senshu);
  w.I32(r.Iro);
  w.I32(r.Joutai);
}

void WriteIowTen(ByteWriter& w, const IowTenRecord& r) {
  w.F64(r.X);
  w.F64(r.Y);
  w.I32(r.Iro);
  w.I32(r.Joutai);
}

void WriteIowEn(ByteWriter& w, const IowEnRecord& r) {
  w.F64(r.CX);
  w.F64(r.CY);
  w.F64(r.R);
  w.F64(r.KaishiKaku);
  w.F64(r.ShuuryouKaku);
  w.F64(r.SX);
  w.F64(r.SY);
  w.F64(r.EX);
  w.F64(r.EY);
  w.U8(r.Senshu);
  w.I32(r.Iro);
  w.I32(r.Joutai);
}

void WriteIowMoji(ByteWriter& w, const IowMojiRecord& r) {
  w.F64(r.X);
  w.F64(r.Y);
  w.F64(r.Kakudo);
  w.F64(r.Takasa);
  w.F64(r.HabaHi);
  w.Cp932String(r.Moji);
  w.I16(r.Joutai);
  w.Cp932String(r.Font);
  w.I32(r.Iro);
}

void WriteIowSunpou(ByteWriter& w, const IowSunpouRecord& r) {
  w.U16(kIowSunpouKindCode);
  w.I16(r.Kind);
  w.F64(r.A);
  w.F64(r.B);
  for (int p : kSunpouFilePoints) {
    w.F64(r.PX[p]);
    w.F64(r.PY[p]);
  }
  w.F64(r.C);
  w.FixedCp932(r.Atai, kIowSunpouAtaiLength);
  w.F64(r.Bairitu);
  w.Cp932String(r.Moji);
}

void ReadIowHeader(ByteReader& r, IowHeaderRecord& out) {
  out.XMax = r.F64();
  out.YMax = r.F64();
  out.XMin = r.F64();
  out.YMin = r.F64();
}

void ReadIowSen(ByteReader& r, IowSenRecord& out) {
  out.X1 = r.F64();
  out.Y1 = r.F64();
  out.X2 = r.F64();
  out.Y2 = r.F64();
  out.Kakudo = r.F64();
  out.Seppen = r.F64();
  out.Senshu = r.U8();
  out.Iro = r.I32();
  out.Joutai = r.I32();
}

void ReadIowTen(ByteReader& r, IowTenRecord& out) {
  out.X = r.F64();
  out.Y = r.F64();
  out.Iro = r.I32();
  out.Joutai = r.I32();
}

void ReadIowEn(ByteReader& r, IowEnRecord& out) {
  out.CX = r.F64();
  out.CY = r.F64();
  out.R = r.F64();
  out.KaishiKaku = r.F64();
  out.ShuuryouKaku = r.F64();
  out.SX = r.F64();
  out.SY = r.F64();
  out.EX = r.F64();
  out.EY = r.F64();
  out.Senshu = r.U8();
  out.Iro = r.I32();
  out.Joutai = r.I32();
}

void ReadIowMoji(ByteReader& r, IowMojiRecord& out) {
  out.X = r.F64();
  out.Y = r.F64();
  out.Kakudo = r.F64();
  out.Takasa = r.F64();
  out.HabaHi = r.F64();
  out.Moji = r.Cp932String();
  out.Joutai = r.I16();
  out.Font = r.Cp932String();
  out.Iro = r.I32();
}

std::uint16_t ReadIowSunpou(ByteReader& r, IowSunpouRecord& out) {
  std::uint16_t code = r.U16();
  out.Kind = r.I16();
  out.A = r.F64();
  out.B = r.F64();
  for (int p : kSunpouFilePoints) {
    out.PX[p] = r.F64();
    out.PY[p] = r.F64();
  }
  out.C = r.F64();
  out.Atai = r.FixedCp932(kIowSunpouAtaiLength);
  out.Bairitu = r.F64();
  out.Moji = r.Cp932String();
  return code;
}

// The block body: 2,011 vertex slots of 17 bytes, then the block's own fields.
void WriteIowBlock(ByteWriter& w, const Block3DRecord& b) {
  for (const Block3DPoint& p : b.Chouten) {
    w.F32(p.X);
    w.F32(p.Y);
    w.F32(p.Z);
    w.U8(p.Tag);
    w.I16(p.Code);
    w.I16(p.Link);
  }
  w.U8(b.Joutai);
  w.U8(b.Kata);
  w.I16(b.ChoutenKazu);
  w.I32(b.Iro);
  w.U8(b.SenShu);
  w.F64(b.Hankei);
  w.I16(b.TojiFlag);
  w.I16(b.AnaFlag);
  w.I16(b.AnaTenKazu);
  w.I16(b.Reserved16);
  w.I16(b.ChuusinFlag);
  w.U8(b.KazuA);
  w.U8(b.KazuB);
  w.U8(b.KazuC);
  w.U8(b.KazuD);
}

void ReadIowBlock(ByteReader& r, Block3DRecord& b) {
  if (r.Remaining() < static_cast<std::size_t>(kIowBlockBodySize)) {
    r.Skip(kIowBlockBodySize);  // marks the reader truncated
    return;
  }
  for (Block3DPoint& p : b.Chouten) {
    p.X = r.F32();
    p.Y = r.F32();
    p.Z = r.F32();
    p.Tag = r.U8();
    p.Code = r.I16();
    p.Link = r.I16();
  }
  b.Joutai = r.U8();
  b.Kata = r.U8();
  b.ChoutenKazu = r.I16();
  b.Iro = r.I32();
  b.SenShu = r.U8();
  b.Hankei = r.F64();
  b.TojiFlag = r.I16();
  b.AnaFlag = r.I16();
  b.AnaTenKazu = r.I16();
  b.Reserved16 = r.I16();
  b.ChuusinFlag = r.I16();
  b.KazuA = r.U8();
  b.KazuB = r.U8();
  b.KazuC = r.U8();
  b.KazuD = r.U8();
}

}  // namespace vn
