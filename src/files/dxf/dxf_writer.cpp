// The DXF writer: the whole drawing as a file of release 12 in one pass, HEADER, TABLES, BLOCKS
// (one anonymous block per dimension, with its graphics and a text that packs prefix, value,
// suffix and tolerances for this program's reader) and ENTITIES. Lines end with CR LF; texts
// are in CP932, which the header declares. No entity carries a handle, so the file is
// consistent for every reader. The file goes through a temporary file renamed over the target.
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "state/form1.h"
#include "base/cp932.h"
#include "base/numeric.h"
#include "base/utf8.h"
#include "state/state_codes.h"
#include "files/atomic_write.h"
#include "files/dxf/dxf.h"
#include "model/extents.h"
#include "model/dimension_text.h"
#include "kernel/right_angles.h"
#include "model/geometry.h"
#include "files/dxf/dxf_number.h"
#include "files/dxf/dxf_pairs.h"
#include "files/dxf/dxf_text.h"
#include "files/dxf/dxf_writer_internal.h"

namespace vn {

namespace {

// The walk over the dimensions: kinds in this order, numbers 1 to 199.
constexpr int kKindOrder[8] = {
    SunpouShurui::Horizontal, SunpouShurui::Vertical, SunpouShurui::Parallel, SunpouShurui::Width,
    SunpouShurui::ArcLength,  SunpouShurui::Angle,    SunpouShurui::Diameter, SunpouShurui::Radius};

// Characters CP932 cannot hold are written as \U+XXXX, which DXF readers decode; control
// characters (a line end inside a text would break the file apart) in the caret form ^J. A byte
// that is no part of a UTF-8 character is written as "?" on its own, so that it takes none of
// the characters after it with it.
std::string encode_value(std::string_view utf8) {
  bool plain = true;
  for (char c : utf8) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x80) plain = false;
  }
  if (plain) return std::string(utf8);
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char ch = DecodeUtf8(utf8, i);
    if (ch.valid && ch.code < 0x20) {
      out += '^';
      out += static_cast<char>(ch.code + 64);
    } else if (ch.valid && ch.code < 0x80) {
      out += static_cast<char>(ch.code);
    } else if (!ch.valid) {
      out += '?';
    } else if (const std::string enc = Utf8ToCp932(utf8.substr(i, ch.length));
               !enc.empty() && enc != "?") {
      out += enc;
    } else if (ch.code <= 0xFFFF) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(ch.code));
      out += buf;
    } else {
      out += '?';
    }
    i += ch.length;
  }
  return out;
}

}  // namespace

void DxfOut::line(std::string_view s) {
  buf.append(s);
  buf.append("\r\n");
}
void DxfOut::pair(std::string_view code, std::string_view value) {
  line(code);
  line(value);
}
void DxfOut::pairs(std::initializer_list<std::pair<std::string_view, std::string_view>> run) {
  for (const auto& [code, value] : run) pair(code, value);
}
void DxfOut::text(std::string_view code, std::string_view utf8) {
  line(code);
  line(encode_value(DxfSignsToCodes(utf8)));
}
void DxfOut::real(std::string_view code, double v) {
  pair(code, DxfReal(dimension ? DxfDimensionValue(v) : v));
}
void DxfOut::plain(std::string_view code, double v) {
  pair(code, DxfPlain(dimension ? DxfDimensionValue(v) : v));
}

// ------------------------------------------------------------------ header and tables

void DxfHeaderHozon(Form1& f, DxfOut& o) {
  o.pairs({{"  0", "SECTION"},
           {"  2", "HEADER"},
           {"  9", "$ACADVER"},
           {"  1", "AC1009"},
           {"  9", "$DWGCODEPAGE"},
           {"  3", "ANSI_932"},
           {"  9", "$EXTMIN"}});
  o.real("10", f.HaniXmin);
  o.real("20", f.HaniYmin);
  o.pair("  9", "$EXTMAX");
  o.real("10", f.HaniXmax);
  o.real("20", f.HaniYmax);
  o.pairs({{"  9", "$AUPREC"},
           {" 70", "  3"},
           {"  9", "$DIMASO"},
           {" 70", "  1"},
           {"  9", "$DIMTAD"},
           {" 70", "  1"},
           {"0", "ENDSEC"}});
}

void DxfTablesHozon(Form1& f, DxfOut& o) {
  o.pairs({{"0", "SECTION"}, {"2", "TABLES"}, {"0", "TABLE"}, {"2", "LTYPE"}, {"70", "5"}});
  struct Lt {
    const char* name;
    const char* count;
    const char* total;
    std::vector<const char*> dashes;
  };
  const Lt lts[] = {
      {"CONTINUOUS", "   0", "0.00000", {}},
      {"CENTER", "   4", "2.00000", {"1.25000", "-0.25000", "0.25000", "-0.25000"}},
      {"DASHED", "   2", "0.5000", {"0.25000", "-0.25000"}},
      {"PHANTOM",
       "   6",
       "2.5000",
       {"1.25000", "-0.25000", "0.25000", "-0.25000", "0.25000", "-0.25000"}},
      {"HIDDEN", "2", "0.75000", {"0.50000", "-0.25000"}},
  };
  for (const Lt& lt : lts) {
    const bool hidden = std::string_view(lt.name) == "HIDDEN";
    o.pair("0", "LTYPE");
    o.pair("2", lt.name);
    o.pair("70", hidden ? "64" : "   64");
    o.pair("3", lt.name);
    o.pair("72", hidden ? "65" : "   65");
    o.pair("73", lt.count);
    o.pair("40", lt.total);
    for (const char* d : lt.dashes) o.pair("49", d);
  }
  o.pairs({{"0", "ENDTAB"},     {"0", "TABLE"},    {"2", "LAYER"},    {"70", "   1"},
           {"0", "LAYER"},      {"2", "0"},        {"70", "0"},       {"62", "3"},
           {"6", "CONTINUOUS"}, {"0", "ENDTAB"},   {"0", "TABLE"},    {"2", "STYLE"},
           {"70", "   1"},      {"0", "STYLE"},    {"2", "STANDARD"}, {"70", "0"},
           {"40", "0.0"},       {"41", "1.00000"}, {"50", "0.0"},     {"71", "0"}});
  o.real("42", f.MojiTakasa);
  o.pairs({{"3", "TXT"}, {"4", "BIGFONT"}, {"0", "ENDTAB"}});
  // The application whose extended data the dimensions carry.
  o.pairs({{"0", "TABLE"}, {"2", "APPID"}, {"70", "1"}, {"0", "APPID"}});
  o.pair("2", kDxfAppName);
  o.pairs({{"70", "0"},
           {"0", "ENDTAB"},
           {"0", "TABLE"},
           {"2", "DIMSTYLE"},
           {"70", "   1"},
           {"0", "DIMSTYLE"},
           {"  2", "ISO-25"},
           {" 70", "   0"}});
  for (const char* c : {" 3", " 4", " 5", " 6", " 7"}) o.pair(c, "");
  o.pairs({{" 40", "1.0"},
           {" 41", "2.5"},
           {" 42", "0.625"},
           {" 43", "3.75"},
           {" 44", "1.25"},
           {"45", "0.0"},
           {" 46", "0.0"},
           {" 47", "0.0"},
           {" 48", "0.0"}});
  o.real("140", f.SunpouBairitu / 2);
  o.pairs({{"141", "2.5"},
           {"142", "0.0"},
           {"143", "1.0"},
           {"144", "1.0"},
           {"145", "0.0"},
           {"146", "1.0"},
           {"147", "0.625"}});
  for (const char* c : {" 71", " 72", " 73", " 74", " 75", " 76"}) o.pair(c, "    0");
  o.pairs({{" 77", "    1"},
           {" 78", "    8"},
           {"170", "    0"},
           {"171", "     3"},
           {"172", "    1"},
           {"173", "    0"},
           {"174", "    0"},
           {"175", "    0"},
           {"176", "    4"},
           {"177", "    4"},
           {"178", "    4"},
           {"0", "ENDTAB"},
           {"0", "ENDSEC"}});
}

// ------------------------------------------------------------------ dimension blocks

DxfSunpouHyouji DxfSunpouHyoujiOf(int kind, const SunpouRecord& d) {
  DxfSunpouHyouji h;
  const int k = SunpouHyoujiKeta(d, kind);
  h.text = SunpouHyoujiMoji(d, kind, k, SunpouHyoujiChi(d, k));
  if (kind == SunpouShurui::ArcLength) h.text = "⌒" + h.text;
  if (!SunpouKousaAri(d)) return h;
  if (std::fabs(d.P8.Y) != std::fabs(d.P8.X)) {
    h.upper = SunpouKousaMoji(d.P8.X);
    h.lower = SunpouKousaMoji(d.P8.Y);
  } else {
    h.text += "±" + FormatGeneral(std::fabs(d.P8.X));
  }
  return h;
}

std::string DxfSunpouMojiRetsu(const SunpouRecord& d, int kind) {
  // The value as the dimension shows it, with the kind's mark.
  const int k = SunpouHyoujiKeta(d, kind);
  std::string value = SunpouKetaText(SunpouHyoujiChi(d, k), k);
  if (kind == SunpouShurui::Angle) value += "°";
  else if (kind == SunpouShurui::Diameter) value = "φ" + value;
  else if (kind == SunpouShurui::Radius) value = "R" + value;
  std::string prefix, suffix;
  const std::string& m = d.Moji;
  std::size_t comma = m.find(',');
  if (comma == std::string::npos) {
    suffix = std::string(DxfTrim(m));
  } else {
    prefix = std::string(DxfTrim(std::string_view(m).substr(0, comma)));
    std::size_t next = m.find(',', comma + 1);
    suffix = std::string(DxfTrim(std::string_view(m).substr(
        comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1)));
  }
  if (d.P8.X != 0 || d.P8.Y != 0)
    return prefix + "," + value + "," + suffix + "," + std::string(DxfTrim(DxfPlain(d.P8.X))) +
           "," + std::string(DxfTrim(DxfPlain(d.P8.Y)));
  if (prefix.empty() && suffix.empty()) return value;
  return prefix + "," + value + "," + suffix;
}

namespace {

// The head of an entity of a dimension block: layer 0, colour 7, and its first point in the
// plane z = 0.
void block_entity(DxfOut& o, std::string_view name, double x, double y) {
  o.pair("0", name);
  o.pair("  8", "0");
  o.pair(" 62", "    7");
  o.real(" 10", x);
  o.real(" 20", y);
  o.pair(" 30", "0.0");
}

void block_line(DxfOut& o, const SunpouPoint& q, const SunpouPoint& r) {
  block_entity(o, "LINE", q.X, q.Y);
  o.real(" 11", r.X);
  o.real(" 21", r.Y);
  o.pair(" 31", "0.0");
}

// Where the canvas writes a dimension's number: its direction in degrees (that of the
// dimension line, or the tangent of the arc at the number for the arc kinds, turned by a half
// turn as the canvas turns it so that it never reads upside down), the point it stands on and
// whether it is centred there (1) or ends there (2), as group 72 says. The point is the same
// whatever the fonts of the reader, so the number covers the place the canvas gives it.
struct NumberPlace {
  double degrees = 0;
  double x = 0, y = 0;
  int align = 1;
};

NumberPlace number_place(int kind, const SunpouRecord& d, double h) {
  const bool on_arc = kind == SunpouShurui::ArcLength || kind == SunpouShurui::Angle;
  const double along = on_arc ? d.A + 90 : d.B;
  NumberPlace p;
  p.degrees = SunpouMojiHanten(ToInt32(along)) ? along + 180 : along;
  p.degrees = std::fmod(p.degrees, 360.0);
  if (p.degrees < 0) p.degrees += 360;
  if (std::fabs(p.degrees - 360) < 1e-9) p.degrees = 0;
  const SinCos u = exact_sin_cos(Radians(p.degrees));
  if (on_arc) {
    const SinCos a = exact_sin_cos(Radians(d.A));
    p.x = d.P2.X + d.C * a.cos;
    p.y = d.P2.Y + d.C * a.sin;
  } else {
    p.x = d.P2.X;
    p.y = d.P2.Y;
  }
  // A radius ends at its point; the placing codes of a record move the number back along its
  // direction, by its height (code 1, centred on P2) or by half of it (the linear kinds' codes
  // 64 to 126).
  const int code = static_cast<int>(d.P7.Y);
  if (code == 1) {
    p.x = d.P2.X - h * u.cos;
    p.y = d.P2.Y - h * u.sin;
  } else if (kind == SunpouShurui::Radius) {
    p.align = 2;
  } else if (code >= 64 && code <= 126 && !on_arc && kind != SunpouShurui::Diameter) {
    p.x -= h / 2 * u.cos;
    p.y -= h / 2 * u.sin;
  }
  return p;
}

// The texts of a dimension block: what the dimension shows, where and in the direction the
// canvas shows it, in its text size, and stacked deviations after it at half that size, the
// upper one above the lower one, where the canvas puts them. The number comes last: a reader
// that keeps one text a block keeps the last one, whose height is the dimension's text size.
void block_texts(DxfOut& o, int kind, const SunpouRecord& d) {
  const double h = d.Bairitu;
  const NumberPlace at = number_place(kind, d, h);
  const SinCos u = exact_sin_cos(Radians(at.degrees));
  const auto text = [&](double tx, double ty, double th, const std::string& t, int align) {
    block_entity(o, "TEXT", tx, ty);
    o.real(" 40", th);
    o.text("  1", t);
    if (at.degrees != 0) o.real(" 50", at.degrees);
    if (align != 0) {
      o.pair(" 72", align == 1 ? "     1" : "     2");
      o.real(" 11", tx);
      o.real(" 21", ty);
      o.pair(" 31", "0.0");
    }
  };
  const DxfSunpouHyouji shown = DxfSunpouHyoujiOf(kind, d);
  if (!shown.upper.empty() || !shown.lower.empty()) {
    // The canvas measures the deviations' place from the number's anchor, before any code
    // moves the number.
    const bool on_arc = kind == SunpouShurui::ArcLength || kind == SunpouShurui::Angle;
    const SinCos a = exact_sin_cos(Radians(d.A));
    const double ax = on_arc ? d.P2.X + d.C * a.cos : d.P2.X;
    const double ay = on_arc ? d.P2.Y + d.C * a.sin : d.P2.Y;
    const double along = SunpouKousaKyori(kind, shown.text, h);
    const double bx = ax + along * u.cos, by = ay + along * u.sin;
    text(bx - h / 2 * u.sin, by + h / 2 * u.cos, h / 2, shown.upper, 0);
    text(bx, by, h / 2, shown.lower, 0);
  }
  text(at.x, at.y, h, shown.text, at.align);
}

}  // namespace

void DxfEachSunpouBlock(
    Form1& f,
    const std::function<void(int kind, const SunpouRecord& d, const std::string& block)>& fn) {
  f.DxfBlockBangou = 0;
  for (int kind : kKindOrder) {
    for (int n = 1; n <= kSunpouNumberUpper; ++n) {
      const SunpouRecord& d = f.SunpouHyou(kind, n);
      if (d.Joutai != kJoutaiPlain) continue;
      f.DxfBlockBangou = static_cast<std::int16_t>(f.DxfBlockBangou + 1);
      fn(kind, d, "*D" + std::to_string(f.DxfBlockBangou));
    }
  }
}

void DxfBlocksHozon(Form1& f, DxfOut& o) {
  o.dimension = true;
  DxfEachSunpouBlock(f, [&](int kind, const SunpouRecord& d, const std::string& name) {
    o.pair("0", "BLOCK");
    o.pair("  8", "0");
    o.pair("  2", name);
    o.pair("70", "   1");
    o.pair("10", "0.0");
    o.pair("20", "0.0");
    o.pair("30", "0.0");
    o.pair("  3", name);
    o.pair("  1", "    ");
    if (kind == SunpouShurui::Horizontal || kind == SunpouShurui::Vertical ||
        kind == SunpouShurui::Parallel || kind == SunpouShurui::Width) {
      block_line(o, d.P3, d.P5);
      block_line(o, d.P4, d.P1);
      block_line(o, d.P5, d.P1);
    } else if (kind == SunpouShurui::ArcLength || kind == SunpouShurui::Angle) {
      block_entity(o, "ARC", d.P2.X, d.P2.Y);
      o.real(" 40", d.C);
      SenKakudoSeppen(f, d.P2.X, d.P2.Y, d.P1.X, d.P1.Y);
      o.real(" 50", f.SenKakudo);
      SenKakudoSeppen(f, d.P2.X, d.P2.Y, d.P5.X, d.P5.Y);
      o.real(" 51", f.SenKakudo);
    } else {
      block_line(o, d.P1, d.P5);
    }
    block_texts(o, kind, d);
    o.pair("0", "ENDBLK");
    o.pair("8", "0");
  });
  o.dimension = false;
}

// ------------------------------------------------------------------ the file

void DxfFileHozon(Form1& f) {
  ZentaiHani(f);
  f.DxfHandle = 10;
  DxfOut o;
  o.buf.reserve(1 << 16);
  DxfHeaderHozon(f, o);
  DxfTablesHozon(f, o);
  o.pair("0", "SECTION");
  o.pair("2", "BLOCKS");
  DxfBlocksHozon(f, o);
  o.pair("0", "ENDSEC");
  o.pair("0", "SECTION");
  o.pair("2", "ENTITIES");
  o.line("0");
  DxfEntitiesHozon(f, o);
  o.line("ENDSEC");
  o.pair("0", "EOF");
  // Nothing reaches the target until the whole file is written.
  AtomicWriteFile(f.FileMei, o.buf);
}

}  // namespace vn
