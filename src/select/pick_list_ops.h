// The pick lists: appends with the click point, removal, clearing (the listed entities redrawn
// in their own colour, or erased when the command marked them for erasure) and forgetting.
#pragma once

#include <cstdint>

#include "kernel/vec.h"

namespace vn {

struct Form1;

void SenhozonStock(Form1& f, double x, double y);
// The click point with which slot k of the picked-line (picked-circle) list was picked.
Vec2 line_pick(const Form1& f, int k);
Vec2 circle_pick(const Form1& f, int k);
void EnhozonStock(Form1& f, double x, double y);
void TenhozonStock(Form1& f, double x, double y);
void Senhozon2Stock(Form1& f, double x, double y);
void Enhozon2Stock(Form1& f, double x, double y);

// A command started from the menu begins on a clean canvas: the focus goes to the canvas and
// the clear button, the command reset runs, the drawing is redrawn with both pick lists cleared
// and the view goes back to the whole drawing.
void start_menu_command(Form1& f);

void SenhozonClear(Form1& f);
void EnhozonClear(Form1& f);
void TenhozonClear(Form1& f);
void Senhozon2Clear(Form1& f);
void Enhozon2Clear(Form1& f);
void SenhozonReset(Form1& f);
void SenhozonReset2(Form1& f);
void EnhozonReset(Form1& f);
void Senhozon2Reset(Form1& f);
void Enhozon2Reset(Form1& f);
void SenhozonNozoku(Form1& f);
void EnhozonNozoku(Form1& f);
void TenhozonWhite(Form1& f);
// Empties the edit lists and the picked lines, circles and points. The edit lists' clear also
// resets the erase switches, which the commands that call this keep.
void clear_pick_lists_keeping_erase_modes(Form1& f);

void SenIroPrint(Form1& f, std::int32_t n, std::int32_t colour);
void EnIroPrint(Form1& f, std::int32_t n, std::int32_t colour);
void SenMotoIroPrint(Form1& f, std::int32_t n);
void EnMotoIroPrint(Form1& f);   // circle GenzaiEn
void TenMotoIroPrint(Form1& f);  // point SentakNo
void TenSentakIroPrint(Form1& f, double x, double y);

// The colour-change end: settles the new and selected sets, empties the edit lists keeping the
// erase switches, empties the picked lines, circles and points, and resets the faces of the
// seven colour buttons.
void SenhozonIroClear(Form1& f);

}  // namespace vn
