// The same-figure check: two grouped figures, a clicked reference line near the same corner of
// each; the second is laid onto the first, their lines, circles and points are paired within the
// tolerance typed in Textx, and what found no partner is left picked.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// One left click while the check is armed (first figure, then second figure and the check).
void DouitsuZukeiCheck(Form1& f, float x, float y);
// The partner of entity a (a line, circle or point of the first figure) among the entities of
// state g: on the first match a becomes plain and the partner takes the matched mark.
void SenTaiouKensaku(Form1& f, std::int32_t a, std::int32_t g, double tol);
void EnTaiouKensaku(Form1& f, std::int32_t a, std::int32_t g, double tol);
void TenTaiouKensaku(Form1& f, std::int32_t a, std::int32_t g, double tol);

// The mark a matched member of the second figure carries during the check: outside the group
// numbers, so that a user group 199 is never mistaken for it.
inline constexpr std::int32_t kDouituMatched = 4999;

}  // namespace vn
