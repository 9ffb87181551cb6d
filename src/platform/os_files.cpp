#include "platform/os_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

const char* MapFileStart(int fd, std::size_t size) {
  void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  return p == MAP_FAILED ? nullptr : static_cast<const char*>(p);
}

void AdviseLargePages(void* from, std::size_t size) { ::madvise(from, size, MADV_HUGEPAGE); }

void AdviseSequential(const void* from, std::size_t size) {
  ::madvise(const_cast<void*>(from), size, MADV_SEQUENTIAL);
}

void GiveBackPages(void* from, std::size_t size) { ::madvise(from, size, MADV_DONTNEED); }

}  // namespace vn::sys
