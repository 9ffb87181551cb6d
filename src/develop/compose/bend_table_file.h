// The bend table file "Go.TXT": fourteen pairs of plate thickness and the distance from the
// inside of a bend to the neutral plane, one value a line, then "EOF".
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

inline constexpr int kBendTableRows = 14;  // rows 0..12 the table, row 13 the current pair
inline constexpr std::string_view kBendTableFileName = "Go.TXT";

struct BendTableValues {
  std::array<float, kBendTableRows> thickness{};
  std::array<float, kBendTableRows> distance{};
};

// The rows a new program folder starts from.
BendTableValues BuiltInBendTable();

// One value as the file holds it: a blank (or '-'), the shortest text of the single-precision
// value without a zero before the point, one trailing blank (0.2 -> " .2 ").
std::string FormatBendValue(float v);

// The whole file: 28 value lines and "EOF", each ending in CR LF.
std::string FormatBendTableFile(const BendTableValues& t);

// The value of one line or box: its leading number (0 when it begins with none) in single
// precision. A number too large for single precision raises run-time error 6.
float BendValueOfText(std::string_view text);

// Reads the first 28 lines (CR LF or LF) as the 14 pairs, each its leading number. False when
// the text holds fewer than 28 lines; the values read are then incomplete.
bool ParseBendTableFile(std::string_view text, BendTableValues& out);

// Writes the whole file through a temporary file renamed over the old one, so that a failed
// write leaves the old table whole. A file the user made read-only is not replaced. Failures
// raise run-time errors (70 no permission, 76 no such folder, ...).
void WriteBendTableFile(const std::filesystem::path& path, const BendTableValues& t);

}  // namespace vn
