// The arming handlers of the main window's command and option buttons. A button arms its
// command when it gets the focus (by a click or by the keyboard): the command reset, then the
// command state, the value boxes with their captions and starting values, the prompt, and the
// focus into the first box to type. The snap buttons only change the snap kind.
#pragma once

#include "geometry/commands/centre_lines.h"
#include "geometry/commands/circles.h"
#include "geometry/commands/figures.h"
#include "geometry/commands/lines.h"
#include "edit/commands/corner.h"
#include "edit/commands/offset.h"
#include "edit/commands/trim.h"

#include "edit/commands/snap.h"       // the snap buttons
#include "edit/commands/transform.h"  // the transform buttons

namespace vn {

struct Form1;

// NC and measuring.
void NcSetteiHyouji(Form1& f);
void NcButton_GotFocus(Form1& f, int mode);
// Development and pattern parts: a modal dialog, then its result drawn into the drawing.
void Opttenkai_GotFocus(Form1& f);
void RunTenkaiGenerator(Form1& f, int kind);  // the generator of one development kind
void OptPatern_GotFocus(Form1& f);
// 3D: the mode switch and the two build modes.
void Cmd3d_GotFocus(Form1& f);
void CmdBlock_GotFocus(Form1& f);
void CmdBlockTen_GotFocus(Form1& f);
// The 3D edit kinds 1 to 18 (15, the 3D display, is the solid display's).
void Opt3dHeikouI_GotFocus(Form1& f);
void Opt3dHeikouC_GotFocus(Form1& f);
void Opt3dKaitenI_GotFocus(Form1& f);
void Opt3dKaitenC_GotFocus(Form1& f);
void Opt3DMirror_GotFocus(Form1& f);
void Opt3DMirrorC_GotFocus(Form1& f);
void Opt3DKakudai_GotFocus(Form1& f);
void Opt3DKakudaiC_GotFocus(Form1& f);
void Opt3Dmaru_GotFocus(Form1& f);
void Opt3DAna_GotFocus(Form1& f);
void Opt3Dkakugiri_GotFocus(Form1& f);
void Opt3Dmen_GotFocus(Form1& f);
void Opt3Ddock_GotFocus(Form1& f);
void Opt3Dhenkei_GotFocus(Form1& f);
void Opt3dDanmen_GotFocus(Form1& f);
// The 3D display: the solids in the 3D window, as frames or as surfaces.
void Opt3dHyouji_GotFocus(Form1& f);
void Opt3DIK_GotFocus(Form1& f);
void Opt3DM_GotFocus(Form1& f);
// One-sheet development: switched on and off by its button.
void CmdIMT_GotFocus(Form1& f);
// Nesting: the boxes of its kind, gap, angle, precision and placement.
void CmdNest_GotFocus(Form1& f);

}  // namespace vn
