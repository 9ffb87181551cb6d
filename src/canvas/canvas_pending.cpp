#include "canvas/canvas_pending.h"

namespace vn {

void GomuSaiga(Form1&, double, double) {}
void TextFocusSet(Form1&) {}
void SentakIdouPrint(Form1&, double, double, double, double, double) {}
void IdouKaitenMojiWhite(Form1&, double, double, double, double, double) {}
void IdouKaitenMojiPrint(Form1&, double, double, double, double, double) {}
void Block3DDragPrint(Form1&, double, double, double, double, double) {}
void TenEnSessen(Form1&) {}
void Senhozon2Clear(Form1&) {}
void Enhozon2Clear(Form1&) {}
void TenhozonClear(Form1&) {}
void KousaZukeiSentaku(Form1&, float, float) {}
void WakuNaiSentak3DSet(Form1&, float, float) {}
void JoutaiZenKakutei(Form1&) {}
void SunpouBairituSet(Form1&) {}
void TextySet(Form1&) {}
void GentenBatuKesu(Form1&) {}
void ShirokuroSet(Form1&) {}
void ShirokuroModosu(Form1&) {}

}  // namespace vn
