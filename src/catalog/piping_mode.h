// Piping mode on the main window: the first click on a pipe centre line makes it the pipe
// route, each later left or right click on one of its joints places the fitting chosen on the
// palette, and Esc takes the last placement back.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;
struct PipingStep;

// A left (1) or right (2) click at the raw cursor point (x, y); snaps to an end point itself.
void HaikanBuhinPrint(Form1& f, float x, float y, std::uint8_t button);
// Stores the segments from point i to point i + 1 of HaikanTen for i = a..b, then the label
// HaikanMei at the middle of points 0 and 1.
void HaikanSenPrint(Form1& f, std::uint8_t a, std::uint8_t b);
// Places HaikanMei as a white text at (x, y), at the angle HaikanMojiKaku turned so that it
// never reads upside down.
void HaikanMojiPrint(Form1& f, float x, float y, std::int16_t height);
// Esc in piping mode: the last drawing step (a placed fitting with its outline, label and
// registration, or the walls of a middle click) is taken back.
void HaikanEsc(Form1& f);

// The drawing steps of piping mode: what a step adds to the tables is recorded between these
// two, for Esc.
PipingStep piping_step_begin(const Form1& f);
void piping_step_end(Form1& f, PipingStep step);

}  // namespace vn
