#include "files/text_kind.h"

#include <algorithm>

namespace vn {

std::string TextFileTrouble(std::string_view bytes) {
  constexpr std::string_view kBinaryDxf("AutoCAD Binary DXF\r\n\x1a\0", 22);
  if (bytes.substr(0, kBinaryDxf.size()) == kBinaryDxf)
    return "バイナリ形式のDXFファイルです(読めるのはテキスト形式のDXFです)。";
  const std::string_view head = bytes.substr(0, 4096);
  const std::string_view mark = head.substr(0, 2);
  const bool bom = mark == "\xff\xfe" || mark == "\xfe\xff";
  const bool zero_beside_letter = head.size() >= 2 && (head[0] == '\0') != (head[1] == '\0');
  if (bom || zero_beside_letter)
    return "UTF-16で書かれたテキストです(読めるのはCP932かUTF-8のテキストです)。";
  if (std::find(head.begin(), head.end(), '\0') != head.end())
    return "テキストではなくバイナリのファイルです。";
  return "";
}

}  // namespace vn
