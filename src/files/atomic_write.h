// Saving a file so that a failure never destroys the old copy: the bytes go to a temporary file
// in the target's folder, which is flushed to disk and then renamed over the target. Until the
// rename the target is untouched; a failed or abandoned save removes the temporary file. A save
// cut off before it could (the program killed) leaves its temporary behind: the next save into
// that folder removes it, and only such ones (a name of the saves' own pattern that no save in
// progress holds locked).
//
// Failures are raised as RuntimeError (76 path not found, 70 no permission, 61 disk full,
// 75 a name that cannot be written, 57 other device errors), for the caller's error trap.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vn {

class AtomicFile {
 public:
  // Creates the temporary file next to `target`. Not durable: the data is not forced to disk
  // before the rename (for scratch files that only live as long as the run).
  explicit AtomicFile(const std::filesystem::path& target, bool durable = true);
  // Without Commit the temporary file is removed and the target stays as it was.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Buffered writes.
  void Write(const void* data, std::size_t size);
  void Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

  // Flushes, syncs and closes the temporary file and renames it over the target. After a
  // failure here the temporary file is gone and the target is unchanged.
  void Commit();

  const std::filesystem::path& target() const { return target_; }
  // The temporary file's name, for a library that writes a file only by its name: what it
  // writes there before Commit is what Commit puts in place.
  const std::string& temp_path() const { return temp_; }

 private:
  void flush_buffer();
  void write_all(const char* p, std::size_t size);
  void discard();
  void release_lock();

  std::filesystem::path target_;
  std::string temp_;
  int fd_ = -1;
  int lock_fd_ = -1;  // holds the temporary's lock while the save runs
  std::string buffer_;
  bool committed_ = false;
  bool durable_ = true;
};

// Writes `bytes` as the whole new content of `target`, through AtomicFile.
void AtomicWriteFile(const std::filesystem::path& target, std::string_view bytes,
                     bool durable = true);

// Raises error 70 when `target` is a file marked read-only: the rename of a new copy over it
// would otherwise succeed and undo the mark. Nothing there, or a writable file, passes.
void RefuseReadOnlyTarget(const std::filesystem::path& target);

// Reads a whole file. Raises RuntimeError 53 when it does not exist, 76 when its folder does
// not, 75 when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// A whole file to read, held in memory of its own: read in one pass, straight into pages the
// program does not fill first (the system still clears each fresh page before the bytes come
// in, which on a busy machine can cost as much as the read itself) and never copied again. The
// file is not mapped: a file that another program shortens or rewrites while it is read cannot
// pull the bytes from under the reader (a mapping would read zeros past the new end at best),
// and a file found shorter while reading is simply what was read. Raises what ReadWholeFile
// raises.
class FileView {
 public:
  explicit FileView(const std::filesystem::path& path);
  // The same, reading into the memory of `room` when it is large enough, so that a file read
  // again and again touches no fresh pages; `room` holds nothing afterwards. Fresh memory
  // taken here holds an eighth more than the file, for the next read of a file a little larger.
  FileView(const std::filesystem::path& path, FileView&& room);
  ~FileView();
  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;

  std::string_view data() const { return std::string_view(bytes_, size_); }
  // The bytes before `offset` are done with for now: their memory goes back to the system.
  void Release(std::size_t offset);
  // The bytes from `offset` on are wanted again: what was given back is read again from the
  // file (a file cut short since reads as blanks past its new end, which the reader takes for
  // damage).
  void Restore(std::size_t offset);

 private:
  void open_file(const std::filesystem::path& path, FileView* room);

  int fd_ = -1;
  char* bytes_ = nullptr;
  std::size_t size_ = 0;
  std::size_t room_ = 0;  // bytes of the memory block (whole pages)
  std::size_t released_ = 0;
};

}  // namespace vn
