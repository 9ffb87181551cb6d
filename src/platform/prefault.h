// Memory made ready before it is written. A fresh block's pages are zero-filled by the system on
// first touch, one fault at a time; where several threads then write at once, those faults come
// dearer still. Asking for the pages all at once, from one thread, before the writers start,
// takes the same memory without the faults.
#pragma once

#include <cstddef>

namespace vn::sys {

// Asks the system to back [p, p + bytes) with writable pages now (the pages around its ends
// included), keeping what they hold. Only advice: where the system cannot, or has no memory to
// spare, nothing changes and the pages come in when first written, as they would have.
void PrefaultForWriting(void* p, std::size_t bytes);

}  // namespace vn::sys
