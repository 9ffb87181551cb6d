// A press of a mouse button on the drawing canvas: the steps every press makes, then a fixed
// chain of tests on the command state, each guarding the block of the armed command that this
// press completes. A block may end the press or let the chain go on; the later tests see what
// the earlier blocks left (the command state and the press point).
#pragma once

#include <cstdint>
#include <span>

namespace vn {

struct Form1;

// The press as the blocks see it. A block may overwrite X and Y; later tests see the new point.
struct MouseDownPress {
  std::int16_t Button = 0;  // 1 left, 2 right, 4 middle
  std::int16_t Shift = 0;   // not used: held keys reach the blocks through the key flags
  float X = 0;              // drawing units, y up
  float Y = 0;
};

enum class BlockFlow { kContinue, kEndPress };

struct MouseDownBlock {
  std::uint8_t number;  // place in the chain, 1..32
  const char* what;     // the command the block serves
  bool (*test)(const Form1& f, const MouseDownPress& p);
  BlockFlow (*run)(Form1& f, MouseDownPress& p);
};

// The chain in its fixed order.
std::span<const MouseDownBlock> MouseDownChain();

// Runs the tests of a chain one after another on the live state; each block that runs is
// recorded in MouseDownBlocks. Returns when a block ends the press or the chain is done.
void RunMouseDownChain(Form1& f, MouseDownPress& p, std::span<const MouseDownBlock> chain);

// The canvas's MouseDown event. A run-time error ends the press with the error box
// " エラーNo<number> :   <description>" (OK only, the program's title); what the blocks changed
// before it stays changed.
void Picmain_MouseDown(Form1& f, int button, int shift, float& x, float& y);
// The same press through another chain (the handler passes MouseDownChain()).
void CanvasPress(Form1& f, int button, int shift, float& x, float& y,
                 std::span<const MouseDownBlock> chain);

// The point a block takes from a press: the left button snaps (KrickTenKensaku) and gives the
// point found, false when nothing was found; the middle button gives the raw press point; the
// right button gives no point.
bool TakePressPoint(Form1& f, const MouseDownPress& p, double& x, double& y);

// Connects the canvas's mouse events to their handlers.
void WireCanvas(Form1& f);

}  // namespace vn
