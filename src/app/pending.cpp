// The main window's procedures whose parts are not built yet: each does nothing (PENDING.md).
namespace vn {}  // namespace vn
