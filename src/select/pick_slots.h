// Reading and writing the pick lists' entries where a list may be shorter than the entry asked
// for: an entry a list does not have reads as none, and writing one grows the list.
#pragma once

#include "state/slots.h"

namespace vn {

template <class T>
T slot_or_none(const Slots<T>& s, long long i) {
  return s.Upper() >= i ? s[i] : T{};
}

template <class T>
void set_slot(Slots<T>& s, long long i, T v) {
  if (s.Upper() < i) s.Redim(i);
  s[i] = v;
}

}  // namespace vn
