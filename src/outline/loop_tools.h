// Tools on a traced chain or loop: turning it into a selection, its total length, and centre
// lines (through a loop's centroid, across a circle, between two lines).
#pragma once

namespace vn {

struct Form1;

// Every line and arc of the traced chain becomes selected (state 2), blanked on the canvas.
void LoopSentaku(Form1& f);
// The total length of the figure under the click, into Text1 and as a text at its last element.
void ZenchouHyouji(Form1& f, double x, double y);
// Horizontal and vertical centre lines through the centroid of the closed loop under the click.
void JuusinChuusinSen(Form1& f);

// The centre-line command's left click, middle click, and the line between two picked lines.
void ChuusinSenSet(Form1& f);
void EnChuusinSen(Form1& f);
void HeikouChuusinSen(Form1& f);

}  // namespace vn
