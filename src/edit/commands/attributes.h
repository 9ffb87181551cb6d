// The closed-outline commands and the checks of a drawing: the attribute report (with the total
// length under Ctrl), the area and centroid with the weight and the
// same-figure check of two groups. Their arming, press steps and value-box rows.
#pragma once

#include <cstdint>

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// Arming.
void Optzokusei_GotFocus(Form1& f);  // attributes of a line or circle
void OptMenseki_GotFocus(Form1& f);  // area, centroid and weight of an outline
void mnuCheckD_Click(Form1& f);      // same-figure check of two groups

// The press steps, in the order the press chain tries them.
StepFlow attribute_block(Form1& f, MouseDownPress& p);    // attributes, area, length
StepFlow same_figure_block(Form1& f, MouseDownPress& p);  // same-figure check

// The same-figure check.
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
