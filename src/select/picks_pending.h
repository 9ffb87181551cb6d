// Selection calls the canvas makes before the selection core is built (see PENDING.md). The line
// and circle picks already collect their candidates under a click, so that the object snap works;
// their hand-over to the pick lists, the list routines, the markers and the settling of the
// pending set do nothing yet. The selection core's own definitions replace every one of them (a
// second definition fails to link, so none is missed).
#pragma once

#include <cstdint>

#include "model/slots.h"

namespace vn {

struct Form1;

// The picked-solid list: block numbers of the solids picked, slots 0..100.
struct SolidPickList {
  Slots<std::uint8_t> Senhozon3D = Slots<std::uint8_t>(101);
};

// Line candidates under (x, y) into SenKouho / SenKouhoKazu (lines in state 1..198 or
// 2000..4999 within SentakHaba of the segment, first found first); SentakHaba := visible width
// / 200; the first candidate is then handed to the picked-line list.
void SenSentak(Form1& f, double x, double y);
// Circle and arc candidates under (x, y) into EnKouho / EnKouhoKazu (ring within SentakHaba,
// strictly inside the sweep); leaves the centre in PenX1, PenY1 and the point in PenX2, PenY2.
void EnSentak(Form1& f, double x, double y);

// Pick lists.
void SenhozonStock(Form1& f, double x, double y);
void EnhozonStock(Form1& f, double x, double y);
void SenhozonNozoku(Form1& f);
void EnhozonNozoku(Form1& f);
void SenhozonClear(Form1& f);
void EnhozonClear(Form1& f);
void Senhozon2Reset(Form1& f);

// Display of picked entities.
void SenWhite(Form1& f);
void EnSentakIroPrint(Form1& f);

// Temporary point markers.
void BatuTenStock(Form1& f, double x, double y);

// Settling of the pending (new) sets.
void Joutai3Kakutei(Form1& f);

}  // namespace vn
