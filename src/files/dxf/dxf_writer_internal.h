// Shared by the parts of the DXF writer.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace vn {

struct Form1;
struct SunpouRecord;

// The file being written: every value a line ended by CR LF.
struct DxfOut {
  std::string buf;
  // While true, numbers are a dimension's (DxfDimensionValue).
  bool dimension = false;
  void line(std::string_view s);
  void pair(std::string_view code, std::string_view value);
  // A fixed run of pairs, code then value, in order.
  void pairs(std::initializer_list<std::pair<std::string_view, std::string_view>> run);
  void text(std::string_view code, std::string_view utf8);  // a text value, in CP932
  void real(std::string_view code, double v);
  void plain(std::string_view code, double v);
};

void DxfHeaderHozon(Form1& f, DxfOut& o);
void DxfTablesHozon(Form1& f, DxfOut& o);
void DxfBlocksHozon(Form1& f, DxfOut& o);
void DxfEntitiesHozon(Form1& f, DxfOut& o);
void DxfMojiHozon(Form1& f, DxfOut& o);

// Each committed dimension, in the order its block is numbered (*D1, *D2, …), with the name
// of its block: the block section and the entity section walk them alike, so that every
// DIMENSION names its own block. DxfBlockBangou counts them on the way.
void DxfEachSunpouBlock(
    Form1& f,
    const std::function<void(int kind, const SunpouRecord& d, const std::string& block)>& fn);

// What a dimension shows, as the canvas draws it: the number with the record's decimals, the
// kind's sign, prefix and suffix (an arc length with the arc sign before it, a tolerance of two
// equal deviations as "±" after it) and, for two deviations that differ, the upper and the lower
// one, stacked after the number at half its height.
struct DxfSunpouHyouji {
  std::string text;
  std::string upper, lower;  // both empty when nothing is stacked
};
DxfSunpouHyouji DxfSunpouHyoujiOf(int kind, const SunpouRecord& d);

// The dimension's own data for this program's reader: prefix, value with the kind's mark,
// suffix and tolerances, joined by commas ("2-,10.0,A,0.1,-0.2", ",10.0,A", "R20.0"). Other
// readers never show it: it travels in the dimension's extended data.
std::string DxfSunpouMojiRetsu(const SunpouRecord& d, int kind);

}  // namespace vn
