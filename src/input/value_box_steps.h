// Adapters from the commands' value-box row functions to a step of a box's Enter table: a row
// function that returns nothing goes on, one that returns true ends the Enter. The event type is
// taken from the table the step is put in; the value the box evaluated to is its `value`. The
// same for a guard that asks only the command state.
#pragma once

#include "interaction/event_rows.h"

namespace vn {

template <void (*Step)(Form1&), class Event>
StepFlow then(Form1& f, Event&) {
  Step(f);
  return StepFlow::kGoOn;
}

template <void (*Step)(Form1&, double), class Event>
StepFlow with_value(Form1& f, Event& e) {
  Step(f, e.value);
  return StepFlow::kGoOn;
}

template <bool (*Step)(Form1&), class Event>
StepFlow ends_if(Form1& f, Event&) {
  return EndsIf(Step(f));
}

template <bool (*Step)(Form1&, double), class Event>
StepFlow ends_if_value(Form1& f, Event& e) {
  return EndsIf(Step(f, e.value));
}

// A step that keeps the box's value in a member of the state, then moves the focus on.
template <auto Member, void (*Next)(Form1&), class Event>
StepFlow keeps(Form1& f, Event& e) {
  f.*Member = e.value;
  Next(f);
  return StepFlow::kGoOn;
}

template <bool (*Test)(const Form1&), class Event>
bool when(const Form1& f, const Event&) {
  return Test(f);
}

}  // namespace vn
