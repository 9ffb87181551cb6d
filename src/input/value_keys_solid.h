// The value boxes' Enter rows of the 3D builds: the type number typed into the x box arms the
// build and shows the boxes it needs, the other boxes carry its counts, coordinates and sizes,
// and a typed point, line or sphere is built at once.
#pragma once

#include "interaction/event_rows.h"

namespace vn {

struct Form1;

bool building_from_figures(const Form1& f);
bool building_from_points(const Form1& f);

// The x box: the type number of the build from 2D figures, of the build from 3D points, and the
// count of sections of the table surface.
StepFlow solid_figures_x_step(Form1& f, XBoxEnter& e);
StepFlow solid_points_x_step(Form1& f, XBoxEnter& e);
StepFlow solid_surface_x_step(Form1& f, XBoxEnter& e);
// The y box: the arc division count, the x of a typed point, the elbow's radius and the other
// first values of the builds from 3D points.
StepFlow solid_figures_y_step(Form1& f, BoxEnter& e);
StepFlow solid_points_y_step(Form1& f, BoxEnter& e);
// The radius box: the line division count and the y of a typed point.
StepFlow solid_figures_r_step(Form1& f, BoxEnter& e);
StepFlow solid_points_r_step(Form1& f, BoxEnter& e);
// The x2 box: the z of a typed point, which builds the point block.
StepFlow solid_x2_step(Form1& f, BoxEnter& e);
// The y2 box: the sphere's radius, which builds the sphere.
StepFlow solid_sphere_y2_step(Form1& f, BoxEnter& e);
// The y3 box: the last increment of a typed 3D line, which builds the line.
StepFlow solid_line_y3_step(Form1& f, BoxEnter& e);

// The 3D edits (Henshu3DKind): the x box takes the x displacement, the turn angle, the scale
// factor and the ratio of a development; the y box the y displacement and the counts; the
// radius box the z displacement, which moves; the angle box the turns of the sketch axes.
bool editing_solids(const Form1& f);
StepFlow solid_edit_x_step(Form1& f, XBoxEnter& e);
StepFlow solid_edit_y_step(Form1& f, BoxEnter& e);
StepFlow solid_move_r_step(Form1& f, BoxEnter& e);
StepFlow solid_edit_angle_step(Form1& f, BoxEnter& e);

}  // namespace vn
