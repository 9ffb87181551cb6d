#include "state/block_array.h"

#include "base/runtime_error.h"

namespace vn {

// The drawing file carries the record field by field; in memory the vertex slot is 20 bytes and
// the record 40,256 bytes on the platforms the program builds for.
static_assert(sizeof(Block3DPoint) == 20);
static_assert(sizeof(Block3DRecord) == 40256);

Block3DArray::Block3DArray() : rec_(std::make_unique<Block3DRecord[]>(kBlock3DUpper + 1)) {}
Block3DArray::~Block3DArray() = default;

Block3DRecord& Block3DArray::operator[](long long i) {
  CheckIndex(i, kBlock3DUpper);
  return rec_[i];
}

const Block3DRecord& Block3DArray::operator[](long long i) const {
  CheckIndex(i, kBlock3DUpper);
  return rec_[i];
}

}  // namespace vn
