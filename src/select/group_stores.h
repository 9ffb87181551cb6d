// Group stores and group numbering: copies of entities stored as pending members (3000 + kk)
// of a given group, the list of the groups picked as wholes, the marking of one group and the
// packing of the group numbers at the end of a command. The next free number (Groopkk2000)
// lives with the grouping commands.
#pragma once

#include <cstdint>
#include <string>

#include "select/groups.h"

namespace vn {

struct Form1;

// Appends the line (x1, y1)-(x2, y2) as a pending member of group kk and draws it. Refused
// (nothing stored) when kk is not a group number or both ends coincide exactly.
void GroopSenStock(Form1& f, double x1, double y1, double x2, double y2, std::int32_t colour,
                   std::uint8_t line_type, std::uint8_t infinite, std::int32_t kk);
// Appends a circle or arc; start and end are brought into 0..360 in place (the full circle
// 0..360 when they agree within 1e-6). Refused for a radius of 0 or less, for a huge radius
// with equal angles and for kk beyond the group numbers.
void GroopEnStock(Form1& f, double cx, double cy, double r, double& start, double& end, double seam,
                  std::uint8_t line_type, std::int32_t colour, std::int32_t kk);
// Appends a point, drawn in the group-point colour.
void GroopTenStock(Form1& f, double x, double y, double colour, std::int32_t kk);
// Appends a text with the width ratio, font and colour of the current-text variables.
void GroopJMojiStock(Form1& f, std::int32_t angle, double x, double y, double height,
                     const std::string& text, std::int32_t kk);

// Rebuilds the picked-group list from the selected group members (circles, lines, points,
// texts in that order).
void GroopSentakList(Form1& f);
// Enters one code in the picked-group list unless it is there already or the list is full.
void GroopSentakListAdd(Form1& f, std::int32_t code);
// Marks every member of group Groopkk: 2000 + g while a transform is armed, else 3000 + g.
void GroopSentakSet(Form1& f);

}  // namespace vn
