#include "platform/os_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vn::sys {

int OpenToRead(const std::filesystem::path& path, int& fd) {
  fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd < 0 ? errno : 0;
}

bool FactsOf(int fd, FileFacts& facts) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  facts.regular = S_ISREG(st.st_mode);
  facts.folder = S_ISDIR(st.st_mode);
  facts.size = static_cast<std::int64_t>(st.st_size);
  return true;
}

int CloseFile(int fd) {
  if (fd < 0) return 0;
  return ::close(fd) != 0 ? errno : 0;
}

long ReadSome(int fd, char* to, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, to, size);
    if (n < 0 && errno == EINTR) continue;
    return static_cast<long>(n);
  }
}

long ReadSomeAt(int fd, char* to, std::size_t size, std::size_t offset) {
  for (;;) {
    const ssize_t n = ::pread(fd, to, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    return static_cast<long>(n);
  }
}

int WriteAll(int fd, const char* from, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, from, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    from += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int SyncFile(int fd) { return ::fsync(fd) != 0 ? errno : 0; }

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int CreateUniqueFile(std::string& name, int ending_length, int& fd) {
  std::vector<char> text(name.begin(), name.end());
  text.push_back('\0');
  fd = ::mkstemps(text.data(), ending_length);
  if (fd < 0) return errno;
  name.assign(text.data());
  return 0;
}

void GiveModeOf(int fd, const std::filesystem::path& like) {
  struct stat st;
  mode_t mode;
  if (::stat(like.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
}

bool RemoveFile(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0; }

bool MayWrite(const std::filesystem::path& path) { return ::access(path.c_str(), W_OK) == 0; }

int OpenLocked(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) ::flock(fd, LOCK_EX);
  return fd;
}

int OpenLockedIfFree(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  // The name may have been given to another file between the open and the lock: the lock is
  // only worth something on the file the name still names.
  struct stat held, named;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
      ::lstat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
      held.st_dev == named.st_dev)
    return fd;
  ::close(fd);
  return -1;
}

long ProcessId() { return static_cast<long>(::getpid()); }

std::size_t PageSize() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

char* MapPages(std::size_t size) {
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return p == MAP_FAILED ? nullptr : static_cast<char*>(p);
}

void UnmapPages(const void* pages, std::size_t size) {
  ::munmap(const_cast<void*>(pages), size);
}

namespace {

// The file mappings in use, for the handler of the fault a page past a file's end raises. A slot
// is free while `from` is 0; the handler reads the slots without a lock (a signal handler may
// take none), so each is set and cleared with atomic stores, the range last on and first off.
struct MappedRange {
  std::atomic<std::uintptr_t> from{0}, to{0};
  std::atomic<bool> cut{false};
  std::atomic<bool> taken{false};
};
constexpr int kMappedRanges = 64;
MappedRange g_mapped[kMappedRanges];
struct sigaction g_earlier_bus_handler;
std::uintptr_t g_page_mask = 0;

MappedRange* range_holding(std::uintptr_t a) {
  for (MappedRange& r : g_mapped) {
    const std::uintptr_t from = r.from.load(std::memory_order_acquire);
    if (from != 0 && a >= from && a < r.to.load(std::memory_order_acquire)) return &r;
  }
  return nullptr;
}

// A touch past the end of a mapped file that was cut short: the rest of the mapping from that
// page on becomes zeroed memory of the process's own, and the touch is made again on it. Any
// other fault goes to the handler before this one, or, where there was none, ends the program as
// it would have without this one (the default action, taken when the touch is made again).
void on_bus_fault(int sig, siginfo_t* info, void* context) {
  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(info->si_addr);
  if (MappedRange* r = range_holding(a)) {
    const std::uintptr_t page = a & ~g_page_mask;
    const std::uintptr_t to = r->to.load(std::memory_order_acquire);
    if (::mmap(reinterpret_cast<void*>(page), to - page, PROT_READ | PROT_WRITE,
               MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) != MAP_FAILED) {
      r->cut.store(true, std::memory_order_release);
      return;
    }
  }
  if (g_earlier_bus_handler.sa_flags & SA_SIGINFO) {
    g_earlier_bus_handler.sa_sigaction(sig, info, context);
  } else if (g_earlier_bus_handler.sa_handler != SIG_DFL &&
             g_earlier_bus_handler.sa_handler != SIG_IGN) {
    g_earlier_bus_handler.sa_handler(sig);
  } else {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    ::sigemptyset(&plain.sa_mask);
    ::sigaction(SIGBUS, &plain, nullptr);
  }
}

bool guard_installed() {
  static const bool installed = [] {
    g_page_mask = static_cast<std::uintptr_t>(PageSize()) - 1;
    struct sigaction act {};
    act.sa_sigaction = on_bus_fault;
    act.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigemptyset(&act.sa_mask);
    return ::sigaction(SIGBUS, &act, &g_earlier_bus_handler) == 0;
  }();
  return installed;
}

}  // namespace

const char* MapFileStart(int fd, std::size_t size) {
  if (size == 0 || !guard_installed()) return nullptr;
  MappedRange* slot = nullptr;
  for (MappedRange& r : g_mapped) {
    bool free = false;
    if (r.taken.compare_exchange_strong(free, true)) {
      slot = &r;
      break;
    }
  }
  if (!slot) return nullptr;  // more files mapped at once than there are guards: read instead
  // Writable (each page copied for the process alone if it is ever written), so that the pages
  // a cut file's fault puts in their place are of the same kind.
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
  if (p == MAP_FAILED) {
    slot->taken.store(false);
    return nullptr;
  }
  const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(p);
  slot->cut.store(false, std::memory_order_relaxed);
  slot->to.store((from + size + g_page_mask) & ~g_page_mask, std::memory_order_release);
  slot->from.store(from, std::memory_order_release);
  return static_cast<const char*>(p);
}

bool MappedFileCut(const char* map) {
  const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(map);
  for (const MappedRange& r : g_mapped)
    if (from != 0 && r.from.load(std::memory_order_acquire) == from)
      return r.cut.load(std::memory_order_acquire);
  return false;
}

void UnmapFile(const char* map, std::size_t size) {
  if (!map) return;
  const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(map);
  for (MappedRange& r : g_mapped) {
    if (r.from.load(std::memory_order_acquire) != from) continue;
    r.from.store(0, std::memory_order_release);
    r.to.store(0, std::memory_order_release);
    ::munmap(const_cast<char*>(map), size);
    r.taken.store(false, std::memory_order_release);
    return;
  }
  ::munmap(const_cast<char*>(map), size);
}

void AdviseLargePages(void* from, std::size_t size) { ::madvise(from, size, MADV_HUGEPAGE); }

void PrefaultForWriting(void* p, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (!p || bytes == 0) return;
  const std::uintptr_t mask = static_cast<std::uintptr_t>(PageSize()) - 1;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t from = start & ~mask;
  const std::uintptr_t to = (start + bytes + mask) & ~mask;
  // The pages are the caller's own (the block lies within them); a system without this advice
  // answers EINVAL and one out of memory ENOMEM: either way the writes fault the pages in later.
  ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)p;
  (void)bytes;
#endif
}

void AdviseSequential(const void* from, std::size_t size) {
  ::madvise(const_cast<void*>(from), size, MADV_SEQUENTIAL);
}

void GiveBackPages(void* from, std::size_t size) { ::madvise(from, size, MADV_DONTNEED); }

}  // namespace vn::sys
