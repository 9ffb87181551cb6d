// The bend table file "Go.TXT": fourteen pairs of plate thickness and the distance from the
// inside of a bend to the neutral plane, one value a line, then "EOF".
#pragma once

#include <array>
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

// Reads the first 28 lines (CR LF or LF) as the 14 pairs, each its leading number. False when
// the text holds fewer than 28 lines; the values read are then incomplete.
bool ParseBendTableFile(std::string_view text, BendTableValues& out);

}  // namespace vn
