#include "files/atomic_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/runtime_error.h"
#include "platform/system.h"

namespace vn {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

[[noreturn]] void raise_errno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: RaiseError(kErrPathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: RaiseError(70, "書き込みできません。");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: RaiseError(61, "ディスクの空き容量が不足しています。");
    case EISDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EBUSY: RaiseError(75, "パス名が無効です。");
    default: RaiseError(57, "デバイス I/O エラーです。");
  }
}

// The folder a new file lands in ("." for a bare name).
std::filesystem::path folder_of(const std::filesystem::path& target) {
  auto dir = target.parent_path();
  return dir.empty() ? std::filesystem::path(".") : dir;
}

// A save's temporary file: "." + the target's name + "." + six letters or digits + this ending.
// The ending is ours alone, so that nothing but a save's own temporary is ever taken for one.
constexpr std::string_view kTempEnding = ".vnsave";
constexpr int kTempRandomLength = 6;
// A temporary younger than this is left alone even when no save holds it: it may be one that
// another program's save has just made and not yet locked.
constexpr auto kStaleAge = std::chrono::seconds(10);

bool is_temp_name(std::string_view name) {
  const std::size_t fixed = 1 + 1 + kTempRandomLength + kTempEnding.size();
  if (name.size() <= fixed || name.front() != '.' || !name.ends_with(kTempEnding)) return false;
  const std::size_t random = name.size() - kTempEnding.size() - kTempRandomLength;
  if (name[random - 1] != '.') return false;
  for (std::size_t i = random; i < random + kTempRandomLength; ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// Removes the temporaries that saves into `folder` left when they were cut off (the program
// killed, the machine down). A save in progress holds a lock on its temporary for as long as it
// runs (in any copy of the program, on this machine or another); the lock goes with the process,
// so an unlocked temporary of some age is one that nothing will ever finish. Best effort: what
// cannot be looked at or removed stays.
void remove_stale_temporaries(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::directory_entry& e : it) {
    const std::string name = e.path().filename().string();
    if (!is_temp_name(name)) continue;
    if (!e.is_regular_file(ec) || e.is_symlink(ec)) continue;
    const int fd = ::open(e.path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held, named;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
        ::lstat(e.path().c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev) {
      const auto written = fs::last_write_time(e.path(), ec);
      if (!ec && now - written >= kStaleAge) ::unlink(e.path().c_str());
    }
    ::close(fd);
  }
}

}  // namespace

AtomicFile::AtomicFile(const std::filesystem::path& target, bool durable)
    : target_(target), durable_(durable) {
  if (target.filename().empty()) RaiseError(75, "パス名が無効です。");
  remove_stale_temporaries(folder_of(target));
  std::string hidden(".");
  hidden += target.filename().string();
  hidden += '.';
  hidden.append(kTempRandomLength, 'X');
  hidden += kTempEnding;
  std::string templ = (folder_of(target) / hidden).string();
  std::vector<char> name(templ.begin(), templ.end());
  name.push_back('\0');
  fd_ = ::mkstemps(name.data(), static_cast<int>(kTempEnding.size()));
  if (fd_ < 0) raise_errno(errno);
  temp_.assign(name.data());
  // Held until the temporary is renamed or removed, on a descriptor of its own (the one written
  // through is closed before the rename, so that its errors are seen while the target is whole).
  lock_fd_ = ::open(temp_.c_str(), O_RDONLY | O_CLOEXEC);
  if (lock_fd_ >= 0) ::flock(lock_fd_, LOCK_EX);
  // mkstemp makes the file private; give it the old file's permissions, or the usual ones for
  // a new file.
  struct stat st;
  mode_t mode;
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd_, mode);
  buffer_.reserve(kBufferSize);
}

AtomicFile::~AtomicFile() {
  if (!committed_) discard();
}

void AtomicFile::discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  release_lock();
}

void AtomicFile::release_lock() {
  if (lock_fd_ >= 0) {
    ::close(lock_fd_);
    lock_fd_ = -1;
  }
}

void AtomicFile::flush_buffer() {
  write_all(buffer_.data(), buffer_.size());
  buffer_.clear();
}

void AtomicFile::write_all(const char* p, std::size_t left) {
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      discard();
      raise_errno(err);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

void AtomicFile::Write(const void* data, std::size_t size) {
  if (fd_ < 0 || committed_) RaiseError(75, "パス名が無効です。");
  if (buffer_.size() + size > kBufferSize) {
    flush_buffer();
    if (size >= kBufferSize) {
      write_all(static_cast<const char*>(data), size);  // large blocks go out without a copy
      return;
    }
  }
  buffer_.append(static_cast<const char*>(data), size);
}

void AtomicFile::Commit() {
  if (fd_ < 0 || committed_) RaiseError(75, "パス名が無効です。");
  flush_buffer();
  if (durable_ && ::fsync(fd_) != 0) {
    int err = errno;
    discard();
    raise_errno(err);
  }
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    int err = errno;
    discard();
    raise_errno(err);
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    int err = errno;
    discard();
    raise_errno(err);
  }
  temp_.clear();
  release_lock();
  committed_ = true;
  // Make the rename itself durable; a failure here no longer endangers either copy.
  if (!durable_) return;
  int dfd = ::open(folder_of(target_).c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

void RefuseReadOnlyTarget(const std::filesystem::path& target) {
  std::error_code ec;
  const auto st = std::filesystem::status(target, ec);
  if (ec || !std::filesystem::is_regular_file(st)) return;
  using std::filesystem::perms;
  if ((st.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) ==
      perms::none)
    RaiseError(70, "書き込みできません。");
}

void AtomicWriteFile(const std::filesystem::path& target, std::string_view bytes, bool durable) {
  AtomicFile f(target, durable);
  f.Write(bytes);
  f.Commit();
}

namespace {

// Opens a file to read; raises the errors ReadWholeFile names.
int open_to_read(const std::filesystem::path& path, struct stat& st) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT) {
      struct stat folder;
      if (::stat(folder_of(path).c_str(), &folder) != 0) RaiseError(kErrPathNotFound);
      RaiseError(kErrFileNotFound);
    }
    if (err == ENOTDIR) RaiseError(kErrPathNotFound);
    RaiseError(75, "パス名が無効です。");
  }
  st = {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    RaiseError(75, "パス名が無効です。");
  }
  return fd;
}

// Reads the rest of an open file and closes it.
std::string read_all(int fd, const struct stat& st) {
  std::string data;
  // Read straight into the result, growing it when the file turns out longer than it was.
  std::size_t have = 0;
  data.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 1 << 16);
  for (;;) {
    if (have == data.size()) data.resize(data.size() * 2);
    ssize_t n = ::read(fd, data.data() + have, data.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      RaiseError(57, "デバイス I/O エラーです。");
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  data.resize(have);
  ::close(fd);
  return data;
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  struct stat st;
  int fd = open_to_read(path, st);
  return read_all(fd, st);
}

namespace {

std::size_t page_size() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

// Reads up to `size` bytes at `offset` into `to`; the count read (short at the file's end).
std::size_t read_at(int fd, char* to, std::size_t size, std::size_t offset) {
  std::size_t have = 0;
  while (have < size) {
    const ssize_t n = ::pread(fd, to + have, size - have, static_cast<off_t>(offset + have));
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseError(57, "デバイス I/O エラーです。");
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  return have;
}

// Reads `size` bytes from the file's start into `to`; the count read. A large file is read in
// two halves at once where there is a second processor to run on (the copy and the clearing of
// fresh pages take as long as the disk cache gives the bytes). A file found shorter while it is
// read is what was read of it without a gap.
std::size_t read_in_two(int fd, char* to, std::size_t size) {
  constexpr std::size_t kLarge = 16u << 20;
  const bool two = size >= kLarge && sys::ProcessorsToRunOn() >= 2;
  if (!two) return read_at(fd, to, size, 0);
  const std::size_t half = size / 2 / page_size() * page_size();
  std::size_t second = 0;
  std::exception_ptr failed;
  std::thread other;
  try {
    other = std::thread([&] {
      try {
        second = read_at(fd, to + half, size - half, half);
      } catch (...) {
        failed = std::current_exception();
      }
    });
  } catch (const std::system_error&) {
    return read_at(fd, to, size, 0);  // no thread to be had
  }
  std::size_t first = 0;
  try {
    first = read_at(fd, to, half, 0);
  } catch (...) {
    other.join();
    throw;
  }
  other.join();
  if (failed) std::rethrow_exception(failed);
  return first < half ? first : half + second;
}

}  // namespace

FileView::FileView(const std::filesystem::path& path) { open_file(path, nullptr); }

FileView::FileView(const std::filesystem::path& path, FileView&& room) { open_file(path, &room); }

void FileView::open_file(const std::filesystem::path& path, FileView* room) {
  struct stat st;
  fd_ = open_to_read(path, st);
  if (!S_ISREG(st.st_mode) || st.st_size <= 0) {
    // A pipe, a device or an empty file: whatever comes, read into a buffer that grows, then
    // into pages of the same kind (it cannot be read again, so nothing of it is given back).
    std::string copy = read_all(fd_, st);
    fd_ = -1;
    room_ = (copy.size() + page_size()) / page_size() * page_size();
    void* p = ::mmap(nullptr, room_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) RaiseError(kErrOutOfMemory, ErrorDescription(kErrOutOfMemory));
    bytes_ = static_cast<char*>(p);
    std::memcpy(bytes_, copy.data(), copy.size());
    size_ = copy.size();
    return;
  }
  room_ = (static_cast<std::size_t>(st.st_size) + page_size() - 1) / page_size() * page_size();
  if (room && room->bytes_ && room->released_ == 0 && room->room_ >= room_) {
    // The pages of an earlier read, already there: nothing to fault in or clear.
    bytes_ = std::exchange(room->bytes_, nullptr);
    room_ = std::exchange(room->room_, 0);
    room->size_ = 0;
  } else {
    if (room && room->bytes_) {  // too small (or partly given back): it goes
      ::munmap(std::exchange(room->bytes_, nullptr), std::exchange(room->room_, 0));
      room->size_ = 0;
    }
    // Pages of their own, not a heap block: they can be given back one by one while the file
    // is read, and they are not zero-filled by the program before the bytes come in.
    void* p = ::mmap(nullptr, room_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
      ::close(fd_);
      RaiseError(kErrOutOfMemory, ErrorDescription(kErrOutOfMemory));
    }
    bytes_ = static_cast<char*>(p);
    // Large pages where the system has them: fewer faults while the bytes are read in.
    ::madvise(bytes_, room_, MADV_HUGEPAGE);
  }
  try {
    size_ = read_in_two(fd_, bytes_, static_cast<std::size_t>(st.st_size));
  } catch (...) {
    ::munmap(bytes_, room_);
    ::close(fd_);
    throw;
  }
}

FileView::~FileView() {
  if (bytes_) ::munmap(bytes_, room_);
  if (fd_ >= 0) ::close(fd_);
}

void FileView::Release(std::size_t offset) {
  if (fd_ < 0) return;  // a pipe cannot be read again
  const std::size_t end = std::min(offset, size_) / page_size() * page_size();
  if (end <= released_) return;
  ::madvise(bytes_ + released_, end - released_, MADV_DONTNEED);
  released_ = end;
}

void FileView::Restore(std::size_t offset) {
  if (fd_ < 0 || offset >= released_) return;
  const std::size_t from = offset / page_size() * page_size();
  const std::size_t want = released_ - from;
  std::size_t got = 0;
  try {
    got = read_at(fd_, bytes_ + from, want, from);
  } catch (const RuntimeError&) {
    got = 0;
  }
  // Given-back pages read as zeros already; what the file no longer holds stays blank.
  if (got < want) std::memset(bytes_ + from + got, ' ', want - got);
  released_ = from;
}

}  // namespace vn
