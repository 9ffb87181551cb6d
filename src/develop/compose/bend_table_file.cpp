#include "develop/compose/bend_table_file.h"

#include <cmath>
#include <limits>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "files/atomic_write.h"
#include "platform/os_files.h"

namespace vn {

BendTableValues BuiltInBendTable() {
  BendTableValues t;
  const float th[kBendTableRows] = {1.0f, 1.2f, 1.6f, 2, 2.3f, 3, 3.2f, 4, 4.5f, 5, 6, 8, 9, 1.0f};
  const float di[kBendTableRows] = {0, 0.2f, 0.2f, 0.3f, 0.3f, 0.5f, 0.5f, 0.7f, 1, 1, 1, 1, 1, 0};
  for (int i = 0; i < kBendTableRows; ++i) {
    t.thickness[i] = th[i];
    t.distance[i] = di[i];
  }
  return t;
}

std::string FormatBendValue(float v) {
  std::string s = FormatSingle(v);
  std::string sign = " ";
  if (!s.empty() && s[0] == '-') {
    sign = "-";
    s.erase(0, 1);
  }
  if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  return sign + s + " ";
}

std::string FormatBendTableFile(const BendTableValues& t) {
  std::string out;
  for (int i = 0; i < kBendTableRows; ++i) {
    out += FormatBendValue(t.thickness[i]) + "\r\n";
    out += FormatBendValue(t.distance[i]) + "\r\n";
  }
  out += "EOF\r\n";
  return out;
}

float BendValueOfText(std::string_view text) {
  double v = LeadingNumber(text);
  if (std::fabs(v) > std::numeric_limits<float>::max()) RaiseError(kErrOverflow);
  return static_cast<float>(v);
}

bool ParseBendTableFile(std::string_view text, BendTableValues& out) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (lines.size() < 2 * kBendTableRows && pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float v = BendValueOfText(lines[i]);
    if (i % 2 == 0) {
      out.thickness[i / 2] = v;
    } else {
      out.distance[i / 2] = v;
    }
  }
  return lines.size() == 2 * kBendTableRows;
}

void WriteBendTableFile(const std::filesystem::path& path, const BendTableValues& t) {
  // The rename would replace a read-only file as well; a table the shop locked stays as it is.
  std::error_code ec;
  if (std::filesystem::exists(path, ec) && !sys::MayWrite(path))
    RaiseError(70, "書き込みできません。");
  AtomicWriteFile(path, FormatBendTableFile(t));
}

}  // namespace vn
