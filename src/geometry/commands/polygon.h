// The regular polygon command (TakakukeiMode): inscribed or circumscribed about a circle of the
// typed radius.
#pragma once

#include "select/canvas_press.h"

namespace vn {

StepFlow polygon_block(Form1& f, MouseDownPress& p);  // the canvas press

// Arming by the figure menu: the inscribed polygon, or the circumscribed one.
void polygon_arm(Form1& f, bool inscribed);

void polygon_y_row(Form1& f);  // value row

// The prompt of the armed polygon, shown again when it is asked to build without a centre.
inline constexpr const char* kPolygonPrompt =
    "画面を左・中マウスでクリックして、半径を打ち込んで角数を打て。";

// The right click and the corner count's Enter: the polygon on the centre marked since the
// command was armed; without one only the prompt shows again.
void polygon_on_clicked_centre(Form1& f);

// Builds the polygon on the centre held in marker slot 0 from the radius in Textx and the corner
// count in Texty (taken down to a whole number): the centre as a point, then the sides. Nothing
// for a radius of 0 or less or fewer than three corners. TakakukeiMode 1 circumscribes, 2
// inscribes. Clears the markers.
void TakakukeiStock(Form1& f);

}  // namespace vn
