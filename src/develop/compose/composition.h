// Figure composition: a flat pattern joined onto a base pattern across a bend strip.
#pragma once

#include <cstdint>

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// A left click on the canvas while composition is on: the first click chooses the base edge
// and the join point on it, the second the moving figure's edge, which a copy of the moving
// figure is placed against across the bend strip.
void ZukeiGousei(Form1& f, double x, double y);

// Every line, circle or arc, point and text in state a goes to state b and is shown again; the
// new-set display flags are set. Nothing is redrawn.
void GroopJoutaiSet(Form1& f, std::int32_t a, std::int32_t b);

// The join point moved across the bend strip: the point on the base edge plus the strip's width
// along the base edge's outward normal, for the thickness, distance and bend angle of the
// joining under way.
void GouseiIdouTenXY(const Form1& f, double& x, double& y);

// The 3D side of a composition: the folding of the development blocks. The steps are replaced
// where the folding is built (tests replace them to see when they run).
struct Composition3DSteps {
  // The base figure becomes development block 0 (first click on an empty block 0).
  void (*base_block)(Form1& f) = nullptr;
  // The block segment of base line k starting at (x, y); false when there is none.
  bool (*find_base_segment)(Form1& f, std::int32_t k, double x, double y) = nullptr;
  // The fold of the placed copy onto the base (second click with a positive thickness); false
  // when it ended the click with its own message.
  bool (*fold)(Form1& f) = nullptr;
  // The development blocks drawn as 2D lines with the 3D window's turn (middle click).
  void (*draw_blocks)(Form1& f) = nullptr;
};
Composition3DSteps& composition_3d_steps();

// The canvas press while composition is on: every press first erases the edges the last joining
// blanked; a middle click after the 3D window was closed with yes draws the development blocks
// beside the drawing; a left click goes on with the composition.
StepFlow composition_click(Form1& f, MouseDownPress& p);

}  // namespace vn
