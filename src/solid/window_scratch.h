// The scratch state the solid procedures keep between calls, one per main window: found by the
// window's address (the program has one window, the tests a few) and made on first use.
#pragma once

#include <map>
#include <memory>

namespace vn {

struct Form1;

template <class Scratch>
Scratch& WindowScratch(const Form1& f) {
  static std::map<const Form1*, std::unique_ptr<Scratch>> kept;
  std::unique_ptr<Scratch>& s = kept[&f];
  if (!s) s = std::make_unique<Scratch>();
  return *s;
}

}  // namespace vn
