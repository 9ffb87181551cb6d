// The DXF group-code/value pair reader. A DXF file is a list of pairs, each a code line and a
// value line; the reader always takes them two lines at a time, so a value that happens to read
// like an entity or section name (a layer called "TEXT") is never taken for one.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vn {

class FileView;

struct DxfPair {
  int code = 0;
  std::string_view value;  // the raw value line, without its line end, not trimmed
  std::size_t line = 0;    // 1-based line number of the code line
};

// Reads pairs from a buffer that the caller keeps alive. Lines end with LF, CR LF or a lone CR.
// A code line that is not a whole number (a damaged file: a value line missing, garbage bytes)
// is counted and passed over line by line until a line reads as a code again, so reading always
// ends and always moves forward.
class DxfPairReader {
 public:
  explicit DxfPairReader(std::string_view data);

  // The next pair; false at the end of the data (a code line without its value line counts as
  // the end and as damage).
  bool Next(DxfPair& pair);
  // Puts the pair read last back, so that the next Next returns it again (one level).
  void PushBack();

  // A place in the data to come back to (the pair after the one read last).
  struct Mark {
    std::size_t pos = 0;
    std::size_t line = 0;
  };
  Mark Here() const;
  void Seek(Mark m);
  // Moves the reading place on to m, at or after it, where another reader of the same data has
  // found the next pair; what an entity gathered from `hold` on points into stays, and memory
  // behind goes back as while reading.
  void MoveOn(Mark m, std::size_t hold);
  bool AtEnd() const { return pos_ >= data_.size() && !pushed_; }
  std::string_view Data() const { return data_; }

  // Damage met so far: the number of lines passed over and the line number of the first.
  int DamagedLines() const { return damaged_lines_; }
  std::size_t FirstDamagedLine() const { return first_damaged_line_; }
  bool Truncated() const { return truncated_; }

  // The data is that file's: as reading moves on, the memory of what lies well behind is given
  // back to the system, so that a large file is not held whole. (What is read again, after a
  // Seek back, is read again from the file.)
  void GiveBackBehind(FileView* file);
  // The data from `pos` on stays while it is wanted: what an entity being gathered points
  // into is never given back, however long the entity is. Until the next Hold.
  void Hold(std::size_t pos) { hold_ = pos; }

 private:
  bool read_line(std::string_view& line);
  // The next pair when both its lines are short and in good order; false to read it line by
  // line (nothing read then).
  bool two_lines_at_once(DxfPair& pair);
  void note_damage(std::size_t line);

  std::string_view data_;
  std::size_t pos_ = 0;
  std::size_t line_no_ = 0;
  bool pushed_ = false;
  DxfPair last_;
  std::size_t last_pos_ = 0;      // position before the pair read last
  std::size_t last_line_no_ = 0;  // line count before the pair read last
  int damaged_lines_ = 0;
  std::size_t first_damaged_line_ = 0;
  bool truncated_ = false;
  FileView* file_ = nullptr;
  std::size_t give_back_at_ = 0;
  std::size_t hold_ = static_cast<std::size_t>(-1);
  void give_back();
};

// The group code a line holds: a whole number with blanks around it ("  0", " 10"); false when
// the line is not one.
bool DxfParseCode(std::string_view line, int& code);

// The number a value line holds: the whole line when it is a number (blanks around it allowed),
// else the number the line begins with, else 0. Never fails and never gives NaN or infinity.
double DxfValue(std::string_view value);
// The same when the whole line is a number (blanks around it allowed) within the range of a
// double; false otherwise, and DxfValue then looks for a leading number.
bool DxfPlainValue(std::string_view value, double& out);

// Whether a value line holds a number that is no finite double: NaN, an infinity, or one beyond
// the range of a double ("1e999"). DxfValue reads such a value as 0, which is not what the file
// says.
bool DxfNotFinite(std::string_view value);

// The value line with blanks and tabs removed at both ends.
std::string_view DxfTrim(std::string_view s);

// A group code whose value is a plain number, and the member of the record it goes into.
template <class Rec>
struct DxfValueGroup {
  int code;
  double Rec::*member;
};

// The member the group with this code goes into; null when the code is none of the groups.
template <class Rec>
double Rec::*DxfGroupMember(int code,
                            std::span<const DxfValueGroup<std::type_identity_t<Rec>>> groups) {
  for (const DxfValueGroup<Rec>& g : groups)
    if (g.code == code) return g.member;
  return nullptr;
}

// Takes the pair into its member when its code is one of the groups; true when it was. A
// group met again overwrites the value before it.
template <class Rec>
bool DxfTakeValue(const DxfPair& p, Rec& r,
                  std::span<const DxfValueGroup<std::type_identity_t<Rec>>> groups) {
  double Rec::*member = DxfGroupMember<Rec>(p.code, groups);
  if (member) r.*member = DxfValue(p.value);
  return member != nullptr;
}

}  // namespace vn
