// A press of a mouse button on the drawing canvas: the steps every press makes, then a fixed
// chain of tests on the command state, each guarding the block of the armed command that this
// press completes. A block may end the press or let the chain go on; the later tests see what
// the earlier blocks left (the command state and the press point).
#pragma once

#include <cstdint>
#include <span>

#include "select/canvas_press.h"

namespace vn {

struct Form1;

// A row of the chain, as every event's rows are: the command it serves, the guard on the
// command state and the command's step. A row's number is its place in the chain, from 1.
using MouseDownRow = EventRow<MouseDownPress>;

// The chain in its fixed order.
std::span<const MouseDownRow> MouseDownChain();

// Runs the tests of a chain one after another on the live state; each block that runs is
// recorded in MouseDownBlocks. Returns when a block ends the press or the chain is done.
void RunMouseDownChain(Form1& f, MouseDownPress& p, std::span<const MouseDownRow> chain);

// The canvas's MouseDown event. A run-time error ends the press with the error box
// " エラーNo<number> :   <description>" (OK only, the program's title); what the blocks changed
// before it stays changed.
void Picmain_MouseDown(Form1& f, int button, int shift, float& x, float& y);
// The same press through another chain (the handler passes MouseDownChain()).
void CanvasPress(Form1& f, int button, int shift, float& x, float& y,
                 std::span<const MouseDownRow> chain);

// Connects the canvas's mouse events to their handlers.
void WireCanvas(Form1& f);

}  // namespace vn
