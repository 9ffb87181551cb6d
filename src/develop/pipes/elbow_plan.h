// The lobster-back elbow figure between two picked pipe centre lines: the picks and typed values
// handed to the builder of the elbow's pieces, and the plan drawn from what it leaves.
#pragma once

#include <functional>

namespace vn {

struct Form1;
struct MouseDownPress;

// Builds an elbow's pieces and plan (outside diameter, bend radius, division count, wall
// thickness) and says whether it did: Ebikan3DSet's form.
using ElbowPiecesBuilder = std::function<bool(Form1&, float, double, double, float)>;

// EbikanZu with the builder given. The click points of the two picks go into Pick3DTen points
// 20 and 21; the division count (Textx), outside diameter (Texty), wall thickness (textk) and
// bend radius (Textx2) are checked, N from 3 to 48, the diameter and radius above 0 and the
// wall at most half the diameter, and at the first that fails nothing more happens; then the
// ends of the two lines go into points 1 to 4 and the builder runs. Only when it built the
// elbow is the plan drawn from work block 201: a refused elbow would otherwise draw the
// previous one again, or lines from the origin in a fresh block.
void EbikanZuWith(Form1& f, const ElbowPiecesBuilder& build);

// The figure's step for each pair of picked lines, with the solid store's builder: the
// lobster-back elbow between the two picked pipe centre lines, from the division count (Textx),
// the pipe's outside diameter (Texty), the plate thickness (textk) and the elbow radius
// (Textx2).
void EbikanZu(Form1& f);

// The canvas press of the armed figure: a left click picks a line, and once two are picked the
// figure runs and the picks are cleared.
void EbikanZuPress(Form1& f, const MouseDownPress& p);

}  // namespace vn
