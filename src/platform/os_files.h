// The operating system's open files, memory pages and locks, in the few forms the file code
// needs: the safe save, the whole-file reads, the preview's quick look at a file's start and the
// large tables of a DXF read. A file is a plain descriptor (an int, -1 for none). Where a call can
// fail for a reason the caller reports, it returns that reason as an errno value (0 when it
// worked), compared against the <cerrno> names; interrupted calls are retried here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vn::sys {

// What an open file is.
struct FileFacts {
  bool regular = false;  // a regular file (not a pipe, a device or a folder)
  bool folder = false;
  std::int64_t size = 0;  // bytes, for a regular file
};

// Opens a file to read (not inherited by processes the program starts); 0 and the descriptor
// in `fd`, or the reason with `fd` -1.
int OpenToRead(const std::filesystem::path& path, int& fd);
// What the open file is; false when the system does not say.
bool FactsOf(int fd, FileFacts& facts);
// Closes the descriptor; the reason when the system reports a failure (the last chance to hear
// of a write that did not reach the disk). A negative descriptor is left alone.
int CloseFile(int fd);

// Reads up to `size` bytes into `to`: the count read, 0 at the file's end, -1 on an error.
long ReadSome(int fd, char* to, std::size_t size);
// The same at `offset` of the file, not moving its position (two threads may read at once).
long ReadSomeAt(int fd, char* to, std::size_t size, std::size_t offset);
// Writes all `size` bytes; 0, or the reason it stopped.
int WriteAll(int fd, const char* from, std::size_t size);
// Forces the file's data to the disk; 0, or the reason.
int SyncFile(int fd);
// Forces a folder's list of names to the disk (so that a rename in it survives a power cut);
// best effort.
void SyncFolder(const std::filesystem::path& folder);

// Creates a new file of a name no other file has: `name` is a template whose six characters
// before its last `ending_length` characters are "XXXXXX", replaced by the name made. 0 and the
// open descriptor in `fd`, or the reason.
int CreateUniqueFile(std::string& name, int ending_length, int& fd);
// Gives the open file the permissions of `like` when that is a regular file, else the ones a
// new file gets (read and write for all, less the process's mask).
void GiveModeOf(int fd, const std::filesystem::path& like);
// Removes a file's name; false when it could not.
bool RemoveFile(const std::filesystem::path& path);
// Whether the process may write the file (its permissions as the system applies them to this
// process, not the file's mark alone).
bool MayWrite(const std::filesystem::path& path);

// Locks between processes, on this machine or another, held for as long as the descriptor is
// open and gone with the process that holds it.
// Opens the file and waits for its lock: the descriptor that holds it, -1 when the file could
// not be opened (the lock is then not held).
int OpenLocked(const std::filesystem::path& path);
// Opens the file (not through a link) and takes its lock when no one holds it, and the name still
// names the file locked: the descriptor that holds it, else -1 (nothing is left open).
int OpenLockedIfFree(const std::filesystem::path& path);

// This process's number, for the names of files that belong to this run alone.
long ProcessId();

// The size of a memory page.
std::size_t PageSize();
// Fresh pages of memory to read and write (zeros until written), `size` a multiple of the page
// size; null when the system has none to give.
char* MapPages(std::size_t size);
// Gives back pages of MapPages.
void UnmapPages(const void* pages, std::size_t size);
// The first `size` bytes of an open regular file, mapped to read: its pages come in from the
// system's file cache as they are read, so nothing is copied and no fresh memory is cleared.
// Null when it cannot be mapped. The mapping is guarded: should another program cut the file
// short while it is mapped, the pages past its new end read as zeros (an unguarded mapping kills
// the program at its first touch there) and MappedFileCut says so from then on. A fault on any
// other memory is left to whatever handled it before.
const char* MapFileStart(int fd, std::size_t size);
// Whether the file of a MapFileStart mapping was found cut short while mapped.
bool MappedFileCut(const char* map);
// Gives back a MapFileStart mapping (`size` as it was mapped).
void UnmapFile(const char* map, std::size_t size);

// Advice on memory: none of it changes what the memory holds.
// Large pages where the system has them, for memory about to be filled (fewer faults). `from`
// and `size` are whole pages.
void AdviseLargePages(void* from, std::size_t size);
// Mapped bytes that will be read once from start to end (read ahead, drop behind).
void AdviseSequential(const void* from, std::size_t size);
// Memory about to be written by several threads at once: the system is asked to back
// [p, p + bytes) with writable pages now (the pages around its ends included), from the calling
// thread, keeping what they hold; a fresh page is otherwise zero-filled at its first write, one
// fault at a time, and faults from threads at once come dearer still. Where the system cannot,
// or has no memory to spare, nothing changes and the pages come in when first written.
void PrefaultForWriting(void* p, std::size_t bytes);
// Pages of MapPages done with for now: the system takes them back, and they read as zeros
// when next touched. `from` and `size` are whole pages.
void GiveBackPages(void* from, std::size_t size);

}  // namespace vn::sys
