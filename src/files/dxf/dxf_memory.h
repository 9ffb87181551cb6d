// The memory a DXF read takes. A read holds the file while it is read (giving back what lies
// behind) and the tables it fills; the tables of a file of short entities (circles, texts) take
// more than the file itself. Before a read the need is worked out from samples of the file, and
// a file that would not fit is refused with a message instead of running the program out of
// memory; while it reads, what it has stored tells what the rest will take, and a read that
// would run out on the way is stopped and what it stored taken out again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vn {

struct Form1;

struct DxfMemoryPlan {
  std::uint64_t available = 0;  // the bytes a read may take; 0: what the system has
  bool estimate_first = true;   // look at samples of the file before reading it
};
DxfMemoryPlan& DxfMemoryPlanInUse();

// The bytes the plan lets a read take now.
std::uint64_t DxfMemoryAvailable();

// The most memory reading the file of that size is expected to take, worked out from samples
// of its bytes: the file itself or the rows its entities make, whichever is more.
std::uint64_t DxfReadNeed(const std::filesystem::path& file, std::uint64_t size);

// The most a read of a file of that size can take, whatever the file holds: every two bytes
// of it a row of text (an MTEXT's line breaks make the most rows of the fewest bytes). A file
// whose most fits needs no look at its samples.
std::uint64_t DxfMostReadNeed(std::uint64_t size);

// The bytes the rows of the drawing's tables take (as the read counts them).
std::uint64_t DxfRowBytes(const Form1& f);

// The message of a file refused for want of memory.
std::string DxfTooLargeText(const std::string& file, std::uint64_t need, std::uint64_t available);
// The message of a read during which the memory ran out (and which was taken out again).
std::string DxfRanOutText(const std::string& file);

// Follows a read as it goes: from what the rows it stored took and how far it is through the
// file, whether the rest can still be taken.
class DxfMemoryWatch {
 public:
  DxfMemoryWatch(const Form1& f, std::uint64_t size);
  // False when the read, at `pos` of the file, would run out of memory before its end (checked
  // every few megabytes); need() and available() then say by how much.
  bool Enough(const Form1& f, std::size_t pos);
  std::uint64_t need() const { return need_; }
  std::uint64_t available() const { return available_; }

 private:
  std::uint64_t size_, rows_before_, budget_;
  std::size_t next_check_ = 0;
  std::uint64_t need_ = 0, available_ = 0;
};

}  // namespace vn
