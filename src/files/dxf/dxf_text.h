// Text encodings of DXF files. Inside the program text is UTF-8; a DXF file holds its texts in
// the code page its header names ($DWGCODEPAGE), or in UTF-8 from release 2007 (AC1021) on.
// Characters outside the code page may be written as \U+XXXX escapes, which are decoded too.
#pragma once

#include <string>
#include <string_view>

namespace vn {

enum class DxfEncoding { Cp932, Cp1252, Utf8, Other };

struct DxfTextCodec {
  DxfEncoding encoding = DxfEncoding::Cp932;  // a file that names no code page: the Japanese one
  std::string iconv_name;                     // for Other: the iconv name of the code page
  // The file names a code page the program does not know: its texts beyond ASCII are read in
  // `encoding`, a guess. `named` is the name as the file gives it.
  bool guessed = false;
  std::string named;
};

// The name of the code page texts are read in, as the read's message says it ("CP932",
// "UTF-8", "CP1252", ...).
std::string DxfCodecName(const DxfTextCodec& codec);

// The codec for the values of $ACADVER and $DWGCODEPAGE (either may be empty when the header
// has none).
DxfTextCodec DxfCodecFor(std::string_view acadver, std::string_view dwgcodepage);

// A text value of the file in UTF-8. Pure ASCII without escapes is returned as it stands.
// Bytes that are no character of the code page become U+FFFD; `lost`, when given, is set when
// that happened, or when the text holds more than ASCII and its code page is a guess
// (DxfTextCodec::guessed), and left alone otherwise.
std::string DxfDecodeText(const DxfTextCodec& codec, std::string_view raw, bool* lost = nullptr);

// A text of the program (UTF-8) as it is written into the DXF files this program makes (CP932).
std::string DxfEncodeText(std::string_view utf8);

// The signs DXF readers draw from their control codes, so that every reader shows them whatever
// its fonts hold: the diameter sign (φ as this program writes it, or ⌀) as %%c, the degree sign
// as %%d, plus-minus as %%p.
std::string DxfSignsToCodes(std::string_view utf8);
// The control codes of a text read back as the program's signs (%%c φ, %%d °, %%p ±, in either
// case, and %%% a percent sign); any other %% code stays as it is.
std::string DxfCodesToSigns(std::string_view text);

}  // namespace vn
