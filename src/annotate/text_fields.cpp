#include "annotate/text_fields.h"

namespace vn {

std::vector<std::string> SplitFields(const std::string& s, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = s.find(separator, start);
    fields.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return fields;
    start = at + 1;
  }
}

}  // namespace vn
