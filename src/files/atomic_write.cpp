#include "files/atomic_write.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/both_at_once.h"
#include "base/runtime_error.h"
#include "platform/os_files.h"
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
    const int fd = sys::OpenLockedIfFree(e.path());
    if (fd < 0) continue;
    const auto written = fs::last_write_time(e.path(), ec);
    if (!ec && now - written >= kStaleAge) sys::RemoveFile(e.path());
    sys::CloseFile(fd);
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
  std::string name = (folder_of(target) / hidden).string();
  if (const int err = sys::CreateUniqueFile(name, static_cast<int>(kTempEnding.size()), fd_))
    raise_errno(err);
  temp_ = std::move(name);
  // Held until the temporary is renamed or removed, on a descriptor of its own (the one written
  // through is closed before the rename, so that its errors are seen while the target is whole).
  lock_fd_ = sys::OpenLocked(temp_);
  // The unique file is made private; give it the old file's permissions, or the usual ones for
  // a new file.
  sys::GiveModeOf(fd_, target);
  buffer_.reserve(kBufferSize);
}

AtomicFile::~AtomicFile() {
  if (!committed_) discard();
}

void AtomicFile::discard() {
  if (fd_ >= 0) {
    sys::CloseFile(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    sys::RemoveFile(temp_);
    temp_.clear();
  }
  release_lock();
}

void AtomicFile::release_lock() {
  if (lock_fd_ >= 0) {
    sys::CloseFile(lock_fd_);
    lock_fd_ = -1;
  }
}

void AtomicFile::flush_buffer() {
  write_all(buffer_.data(), buffer_.size());
  buffer_.clear();
}

void AtomicFile::write_all(const char* p, std::size_t left) {
  if (const int err = sys::WriteAll(fd_, p, left)) {
    discard();
    raise_errno(err);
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
  if (const int err = durable_ ? sys::SyncFile(fd_) : 0) {
    discard();
    raise_errno(err);
  }
  int fd = fd_;
  fd_ = -1;
  if (const int err = sys::CloseFile(fd)) {
    discard();
    raise_errno(err);
  }
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
    int err = errno;
    discard();
    raise_errno(err);
  }
  temp_.clear();
  release_lock();
  committed_ = true;
  // Make the rename itself durable; a failure here no longer endangers either copy.
  if (!durable_) return;
  sys::SyncFolder(folder_of(target_));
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
int open_to_read(const std::filesystem::path& path, sys::FileFacts& st) {
  int fd = -1;
  if (const int err = sys::OpenToRead(path, fd)) {
    if (err == ENOENT) {
      std::error_code ec;
      if (!std::filesystem::exists(folder_of(path), ec)) RaiseError(kErrPathNotFound);
      RaiseError(kErrFileNotFound);
    }
    if (err == ENOTDIR) RaiseError(kErrPathNotFound);
    RaiseError(75, "パス名が無効です。");
  }
  st = {};
  if (sys::FactsOf(fd, st) && st.folder) {
    sys::CloseFile(fd);
    RaiseError(75, "パス名が無効です。");
  }
  return fd;
}

// Reads the rest of an open file and closes it.
std::string read_all(int fd, const sys::FileFacts& st) {
  std::string data;
  // Read straight into the result, growing it when the file turns out longer than it was.
  std::size_t have = 0;
  data.resize(st.size > 0 ? static_cast<std::size_t>(st.size) : 1 << 16);
  for (;;) {
    if (have == data.size()) data.resize(data.size() * 2);
    const long n = sys::ReadSome(fd, data.data() + have, data.size() - have);
    if (n < 0) {
      sys::CloseFile(fd);
      RaiseError(57, "デバイス I/O エラーです。");
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  data.resize(have);
  sys::CloseFile(fd);
  return data;
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  sys::FileFacts st;
  int fd = open_to_read(path, st);
  return read_all(fd, st);
}

namespace {

std::size_t page_size() { return sys::PageSize(); }

// Reads up to `size` bytes at `offset` into `to`; the count read (short at the file's end).
std::size_t read_at(int fd, char* to, std::size_t size, std::size_t offset) {
  std::size_t have = 0;
  while (have < size) {
    const long n = sys::ReadSomeAt(fd, to + have, size - have, offset + have);
    if (n < 0) RaiseError(57, "デバイス I/O エラーです。");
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
  std::size_t first = 0, second = 0;
  if (!BothAtOnce([&] { second = read_at(fd, to + half, size - half, half); },
                  [&] { first = read_at(fd, to, half, 0); }))
    return read_at(fd, to, size, 0);  // no thread to be had
  return first < half ? first : half + second;
}

}  // namespace

FileView::FileView(const std::filesystem::path& path) { open_file(path, nullptr); }

FileView::FileView(const std::filesystem::path& path, FileView&& room) { open_file(path, &room); }

void FileView::open_file(const std::filesystem::path& path, FileView* room) {
  sys::FileFacts st;
  fd_ = open_to_read(path, st);
  if (!st.regular || st.size <= 0) {
    // A pipe, a device or an empty file: whatever comes, read into a buffer that grows, then
    // into pages of the same kind (it cannot be read again, so nothing of it is given back).
    std::string copy = read_all(fd_, st);
    fd_ = -1;
    room_ = (copy.size() + page_size()) / page_size() * page_size();
    bytes_ = sys::MapPages(room_);
    if (!bytes_) RaiseError(kErrOutOfMemory, ErrorDescription(kErrOutOfMemory));
    std::memcpy(bytes_, copy.data(), copy.size());
    size_ = copy.size();
    return;
  }
  room_ = (static_cast<std::size_t>(st.size) + page_size() - 1) / page_size() * page_size();
  if (room && room->bytes_ && room->released_ == 0 && room->room_ >= room_) {
    // The pages of an earlier read, already there: nothing to fault in or clear.
    bytes_ = std::exchange(room->bytes_, nullptr);
    room_ = std::exchange(room->room_, 0);
    room->size_ = 0;
  } else {
    if (room && room->bytes_) {  // too small (or partly given back): it goes
      sys::UnmapPages(std::exchange(room->bytes_, nullptr), std::exchange(room->room_, 0));
      room->size_ = 0;
    }
    // A file read again and again into the same memory (an undo snapshot at each step) grows
    // a little with the drawing: an eighth more room lets the next read take these pages
    // instead of faulting in and clearing fresh ones. The pages past the bytes are never
    // touched.
    if (room) room_ = (room_ + room_ / 8 + page_size() - 1) / page_size() * page_size();
    // Pages of their own, not a heap block: they can be given back one by one while the file
    // is read, and they are not zero-filled by the program before the bytes come in.
    bytes_ = sys::MapPages(room_);
    if (!bytes_) {
      sys::CloseFile(fd_);
      RaiseError(kErrOutOfMemory, ErrorDescription(kErrOutOfMemory));
    }
    // Large pages where the system has them: fewer faults while the bytes are read in.
    sys::AdviseLargePages(bytes_, room_);
  }
  try {
    size_ = read_in_two(fd_, bytes_, static_cast<std::size_t>(st.size));
  } catch (...) {
    sys::UnmapPages(bytes_, room_);
    sys::CloseFile(fd_);
    throw;
  }
}

FileView::~FileView() {
  if (bytes_) sys::UnmapPages(bytes_, room_);
  sys::CloseFile(fd_);
}

void FileView::Release(std::size_t offset) {
  if (fd_ < 0) return;  // a pipe cannot be read again
  const std::size_t end = std::min(offset, size_) / page_size() * page_size();
  if (end <= released_) return;
  sys::GiveBackPages(bytes_ + released_, end - released_);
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
