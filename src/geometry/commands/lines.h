// The line commands: horizontal (1), vertical (2), angle (3) and straight (4) construction lines,
// segments with their tangent forms (6), points (9), parallels (11) and perpendiculars (12). The
// canvas press of every figure kind starts here.
#pragma once

#include "select/canvas_press.h"

namespace vn {

// The canvas press of the figure commands (ZukeiShurui 1 to 21).
StepFlow figure_block(Form1& f, MouseDownPress& p);

// Arming by the option buttons.
void OptH_GotFocus(Form1& f);
void OptV_GotFocus(Form1& f);
void OptK_GotFocus(Form1& f);
void Optsen_GotFocus(Form1& f);
void Optsenbun_GotFocus(Form1& f);
void Optten_GotFocus(Form1& f);
void Optheikou_GotFocus(Form1& f);
void Optsuisen_GotFocus(Form1& f);

// Value rows: the y box's typed point (true when the chain ends), the angle box's direction.
bool segment_y_row(Form1& f);
bool straight_line_y_row(Form1& f);
void angle_line_direction(Form1& f, double v);

// Construction lines at an angle through the base point (BatuTenSaigoX/Y, which every marked
// point sets). The angle comes from SuusikiKekka where the routine takes none.
// Parallel to the first picked line; the focus goes to the x box.
void HeikouSenStock(Form1& f);
// Perpendicular to the direction `angle` (degrees); the focus goes to the x box.
void SuisenStock(Form1& f, double angle);
// Tangent to circle EnKouhoBangou at the angle SuusikiKekka, on the side nearer to where the
// circle was picked.
void SessenKakudoSen(Form1& f);
// Parallel to the first picked line and tangent to the first circle candidate.
void HeikouSessenStock(Form1& f);

void angle_line_esc(Form1& f);   // Esc with F5 in the angle line
void segment_release(Form1& f);  // the release that shows the band

}  // namespace vn
