// What a file's first bytes say about its text, for the readers of text formats (DXF, NC
// programs), which read lines of single bytes (CP932 or UTF-8) and nothing else.
#pragma once

#include <string>
#include <string_view>

namespace vn {

// Why the bytes are no text of single-byte lines, in words for a message ("" when they may be
// one): a binary DXF file, a text in UTF-16 (with its byte-order mark, or ASCII with a zero byte
// beside each letter), other bytes that hold zero bytes.
std::string TextFileTrouble(std::string_view bytes);

}  // namespace vn
