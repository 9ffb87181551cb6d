// Shared by the parts of the DXF writer.
#pragma once

#include <string>
#include <string_view>

namespace vn {

struct Form1;
struct SunpouRecord;

// The file being written: every value a line ended by CR LF.
struct DxfOut {
  std::string buf;
  void line(std::string_view s);
  void pair(std::string_view code, std::string_view value);
  void text(std::string_view code, std::string_view utf8);  // a text value, in CP932
  void real(std::string_view code, double v);
  void plain(std::string_view code, double v);
};

void DxfHeaderHozon(Form1& f, DxfOut& o);
void DxfTablesHozon(Form1& f, DxfOut& o);
void DxfBlocksHozon(Form1& f, DxfOut& o);
void DxfEntitiesHozon(Form1& f, DxfOut& o);
void DxfMojiHozon(Form1& f, DxfOut& o);

// The text of a dimension block: prefix, value with the kind's mark, suffix and tolerances.
std::string DxfSunpouMojiRetsu(const SunpouRecord& d, int kind);

}  // namespace vn
