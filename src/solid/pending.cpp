// The solids' procedures that are not built yet: each does nothing (PENDING.md).
namespace vn {}  // namespace vn
