#include "state/block_array.h"

#include <cstdlib>
#include <new>

#include "base/runtime_error.h"

namespace vn {

// The drawing file carries the record field by field; in memory the vertex slot is 20 bytes and
// the record 40,256 bytes on the platforms the program builds for.
static_assert(sizeof(Block3DPoint) == 20);
static_assert(sizeof(Block3DRecord) == 40256);

// calloc of a block this large maps fresh zero pages and does not clear them; the records' lifetime
// begins implicitly in the zeroed storage (an aggregate of plain numbers).
Block3DArray::Block3DArray()
    : rec_(static_cast<Block3DRecord*>(std::calloc(kBlock3DUpper + 1, sizeof(Block3DRecord)))) {
  if (!rec_) throw std::bad_alloc();
}
Block3DArray::~Block3DArray() = default;

void Block3DArray::Free::operator()(Block3DRecord* p) const { std::free(p); }

Block3DRecord& Block3DArray::operator[](long long i) {
  CheckIndex(i, kBlock3DUpper);
  return rec_[i];
}

const Block3DRecord& Block3DArray::operator[](long long i) const {
  CheckIndex(i, kBlock3DUpper);
  return rec_[i];
}

Block3DPoint& SlotAt(Block3DRecord& b, long long j) {
  CheckIndex(j, kChoutenUpper);
  return b.Chouten[j];
}

const Block3DPoint& SlotAt(const Block3DRecord& b, long long j) {
  CheckIndex(j, kChoutenUpper);
  return b.Chouten[j];
}

}  // namespace vn
