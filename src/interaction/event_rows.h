// One ordered table per event: each row names the command it serves, the guard on the command
// state and the step of the command's module. The runner tests each guard on the live state just
// before its row, so a row sees what the rows before it left, and a step may end the event.
#pragma once

#include <span>

namespace vn {

struct Form1;

enum class StepFlow { kGoOn, kEnd };

// A row's step says whether the event ends there.
inline StepFlow EndsIf(bool ends) { return ends ? StepFlow::kEnd : StepFlow::kGoOn; }

template <class Event>
struct EventRow {
  const char* what;
  bool (*guard)(const Form1& f, const Event& e);  // null: the row always runs
  StepFlow (*step)(Form1& f, Event& e);
};

// Runs the rows in order; true when a step ended the event.
template <class Event>
bool RunEventRows(std::span<const EventRow<Event>> rows, Form1& f, Event& e) {
  for (const EventRow<Event>& row : rows) {
    if (row.guard != nullptr && !row.guard(f, e)) continue;
    if (row.step(f, e) == StepFlow::kEnd) return true;
  }
  return false;
}

// The event of a value box's Enter: the value the box evaluated to.
struct BoxEnter {
  double value = 0;
};

// A mouse move or release over the canvas: the held buttons of a move, the released button of a
// release (1 left, 2 right, 4 middle), and the point in drawing units.
struct CanvasPointer {
  int Button = 0;
  float X = 0;
  float Y = 0;
};

// The event of the x box's Enter: the value, and the number the box held before any row wrote
// the box again.
struct XBoxEnter {
  double value = 0;
  double box = 0;
};

// An event that carries nothing but the command state (Esc, Enter, the command reset).
struct StateEvent {};

// A key pressed on the main window: its key code, which no row changes.
struct KeyDown {
  const int key;
};

}  // namespace vn
