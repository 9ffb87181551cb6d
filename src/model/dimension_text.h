// The text a dimension shows for its value: the value with the record's decimals, the kind's
// symbol ("°" after angles, "φ" before diameters, "R" before radii) and the prefix and suffix of
// the record's extra text; and the texts of its tolerance. The canvas draws these texts, and the
// DXF writer hands them to other programs, so both show the same.
#pragma once

#include <cstdint>
#include <string>

namespace vn {

struct SunpouRecord;

// A single-precision value written with at most 7 significant digits, never in exponent form.
std::string SunpouSingleText(float v);
// The text of a number with exactly k decimals (k from 0 to 6): zeros added, further digits cut;
// a whole number gains the point and k zeros.
std::string with_decimals(std::string t, int k);
// The number text of value v with k decimals (0..5), before the kind's symbol and extra text.
std::string SunpouKetaText(float v, int k);

// The number text with the kind's symbol and the record's prefix and suffix: "φ" & "30.0".
std::string SunpouHyoujiMoji(const SunpouRecord& d, int kind, int decimals, float value);
// The decimals the record was drawn with (0..5): X of P7 less 1; angles of fewer than 3 show 1
// for a whole-degree value and 3 otherwise.
int SunpouHyoujiKeta(const SunpouRecord& d, int kind);
// The value shown with `decimals` decimals: the leading number of the value text in single
// precision, rounded half up.
float SunpouHyoujiChi(const SunpouRecord& d, int decimals);
// One deviation as shown: "+0.1", "0" or "-0.2".
std::string SunpouKousaMoji(double v);
// Whether a dimension shows its tolerances: not when the two deviations read the same.
bool SunpouKousaAri(const SunpouRecord& d);
// How far along the text's direction the tolerances stand from the number's position: the
// last text drawn (the number, or an arc length's symbol) of height h, by the kind's measure.
// The canvas and the printer place them alike.
double SunpouKousaKyori(int kind, const std::string& last_text, double h);
// Whether the canvas turns a dimension's number by a half turn, so that it never reads upside
// down: when the whole degrees of its direction lie between 110 and 300. The DXF writer turns
// it alike.
bool SunpouMojiHanten(std::int32_t whole_degrees);

}  // namespace vn
