// State of the main window for reading drawing files and for the undo history that the
// main-window variables (FileMei, UnDoKazu, ...) do not already hold: the paste point and the
// group renumbering of one read, and the change counter behind the undo snapshots.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace vn {

class CommandButton;
class FileView;
class Form;
class Label;
class OptionButton;
class SnapshotWriter;
class TextBox;

// Undo modes (UnDoMode).
inline constexpr std::uint8_t kUnDoNormal = 0;
inline constexpr std::uint8_t kUnDoWriting = 1;  // the drawing file is being written as a snapshot
inline constexpr std::uint8_t kUnDoLoading = 2;  // a snapshot is being loaded (none is taken)
// At most this many snapshots are kept; the next one drops the oldest.
inline constexpr std::uint8_t kUnDoMax = 11;
// UnDoHenkouKaunta when the drawing is kept in no snapshot (its write failed): the next
// compaction takes one. HenkouKaunta counts up from 0 and never takes it.
inline constexpr std::int64_t kUnDoNotKept = -1;

struct FileReadState {
  // The paste point added to every coordinate read; 0 for a plain open.
  double HaritukeX = 0;
  double HaritukeY = 0;

  // Group renumbering of one read: file group g becomes GroopHenkanTable[g] (0 = not yet met);
  // the next group met gets GroopHenkanNext.
  std::array<std::uint8_t, 201> GroopHenkanTable{};
  std::int32_t GroopHenkanNext = 0;

  // Counts every change of the drawing (a move or a recolour as much as a new entity); the
  // compaction takes an undo snapshot when it differs from the value at the last snapshot, so
  // that "戻る" also takes back edits that leave the number of entities unchanged.
  std::int64_t HenkouKaunta = 0;
  std::int64_t UnDoHenkouKaunta = 0;  // HenkouKaunta when the last snapshot was taken

  // A file opened into an empty drawing stands for the first snapshot itself: no snapshot of the
  // drawing just read is written, the first change takes the file in as snapshot 1. Empty when
  // no file stands in. Linked: a link (or copy) of it in the snapshot folder, ours to delete;
  // else the opened file itself, taken in only while its size and time are still those seen.
  std::string UnDoOpenedFile;
  bool UnDoOpenedLinked = false;
  bool UnDoOpenedDxf = false;  // read back as DXF, not as a snapshot
  // The snapshot number an opened DXF file stands for once taken in (1 at first; it moves when
  // the history is reordered or its oldest entry is dropped).
  std::uint8_t UnDoOpenedNo = 1;
  bool UnDoOpenedNow = false;  // the compaction of the open itself is still to come
  // A snapshot could not be written and the user was told; told again only after one was.
  bool UnDoHozonShippai = false;
  std::uintmax_t UnDoOpenedSize = 0;
  std::filesystem::file_time_type UnDoOpenedTime{};

  // The snapshots are written on a thread of their own (made at the first snapshot), and
  // UnDoWriteInHand holds while a write is in hand.
  std::shared_ptr<SnapshotWriter> UnDoWriter;
  bool UnDoWriteInHand = false;
  // The snapshot last read whole and checked before the drawing went: held for the reader that
  // loads it next (UnDoCheckedName, "" once loaded) so that the file is read once, and then as
  // the memory the next snapshot is read into.
  std::shared_ptr<FileView> UnDoCheckedFile;
  std::string UnDoCheckedName;
};

// Controls of the main window that the file commands touch. Not owned: the main window sets
// them when it builds its controls; each stays null until then and is then passed over.
struct FileCommandControls {
  Form* MainForm = nullptr;                   // the window itself: caption and size
  TextBox* Text1 = nullptr;                   // the prompt box
  Label* lblStatus = nullptr;                 // the status label
  OptionButton* Optback = nullptr;            // "戻る"
  OptionButton* Optgo = nullptr;              // "進む"
  OptionButton* Optclear = nullptr;           // the hidden button that takes the focus after a menu
  CommandButton* Commandjibairitu = nullptr;  // "自動倍率"
};

}  // namespace vn
