// Calls the mouse move and release make into parts not merged or built yet (see PENDING.md).
// Each does nothing; the owning part's definition replaces it.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;

// Redraws the band or preview of the armed command after the view moved.
void GomuSaiga(Form1& f, double x, double y);
// Gives the focus back to the current value box.
void TextFocusSet(Form1& f);
// The move-rotate preview of the selection, texts blanked and drawn.
void SentakIdouPrint(Form1& f, double cx, double cy, double dx, double dy, double angle);
void IdouKaitenMojiWhite(Form1& f, double cx, double cy, double dx, double dy, double angle);
void IdouKaitenMojiPrint(Form1& f, double cx, double cy, double dx, double dy, double angle);
// The drag image of the selected solids.
void Block3DDragPrint(Form1& f, double cx, double cy, double dx, double dy, double angle);
// The pen end (PenX2, PenY2) moved to the tangent point on the picked circle.
void TenEnSessen(Form1& f);
// Pick-list clears.
void Senhozon2Clear(Form1& f);
void Enhozon2Clear(Form1& f);
void TenhozonClear(Form1& f);
// The fence selection of the trim commands from the held corner to (x, y).
void KousaZukeiSentaku(Form1& f, float x, float y);
// The 3D window selection.
void WakuNaiSentak3DSet(Form1& f, float x, float y);
// Settles every marked set; applies the armed dimension-value command to the framed dimensions.
void JoutaiZenKakutei(Form1& f);
void SunpouBairituSet(Form1& f);
// The focus to the y value box.
void TextySet(Form1& f);
// The origin marker wiped; the black-and-white display on and off.
void GentenBatuKesu(Form1& f);
void ShirokuroSet(Form1& f);
void ShirokuroModosu(Form1& f);

}  // namespace vn
