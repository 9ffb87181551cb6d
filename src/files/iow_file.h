// The program's own drawing file: the writer IowFileHozon and the reader openflieiow, shared by
// saved drawings (.iow), undo snapshots (.iiw), dated backups and pastes of parts (.bhn).
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace vn {

struct Form1;
class ByteReader;
class IowFileBlocks;
class IowPieces;
struct IowSenRecord;
struct IowTenRecord;
struct IowEnRecord;

// Writes the current drawing. The file is chosen in this order: a pending dated-backup request
// (BackupYoukyuu = -1, cleared here; written only when ZukeiTotal > 10 or Block3DKazu > 10,
// otherwise nothing is written), an undo snapshot (UnDoMode = 1, named after UnDoNo), else
// FileMei. The file is replaced through a temporary file, so a failure leaves the old one whole;
// failures are raised as RuntimeError for the caller's trap. Returns the path written, or ""
// when a backup was not wanted.
std::string IowFileHozon(Form1& f);

// The drawing file of the current drawing as bytes (the extents are computed first).
std::string IowFileBytes(Form1& f);

// The same bytes as IowFileBytes, as pieces in file order: the lines, points and circles of a
// large drawing are encoded in parts on a few threads at once, straight into the pieces' room.
// With `blocks`, the tables' pieces are the blocks kept there, brought up to date (only those
// whose rows changed since the last encoding with them are encoded again) and shared.
void IowFileEncode(Form1& f, IowPieces& out, IowFileBlocks* blocks = nullptr);

// The records of one entry, as the writer puts them in the file.
IowSenRecord IowSenSet(const Form1& f, long long i);
IowTenRecord IowTenSet(const Form1& f, long long i);
IowEnRecord IowEnSet(const Form1& f, long long i);

// Reads drawing-file records from `bytes` and appends them to the tables (the caller prepares
// HaritukeX/Y, Groopkk, GroopHenkanNext and GroopHenkanTable, and compacts afterwards). `name`
// is the file the bytes come from, named in the box. Returns true when the file was read whole:
// to its end tag and no further byte, every record stored. Otherwise one box names the file,
// how the read ended (cut short, or bytes that are no record from an offset on: the tables then
// hold the whole records before) and each kind of record left out (values no writer puts
// there, lines and circles beyond the reach of the drawing, dimensions of no kind or past the
// numbers of their kind, solids past the hundred, bytes after the end tag); such a file is read
// in part and must not become the drawing's file.
bool openflieiow(Form1& f, std::string_view bytes, const std::string& name = "");

// The box openflieiow would show for `bytes` read into an empty drawing, without reading them
// into anything: "" when they read whole. Checks every record as the reader does, with `f`'s
// own drawing of solids to tell a solid it could not draw.
std::string IowFileTrouble(const Form1& f, std::string_view bytes, const std::string& name = "");

// The record readers, one per tag, each reading one body from `r` (the tag already read).
// They return false when the body is cut off by the end of the file (nothing is added then).
bool IowHaniFileOut(Form1& f, ByteReader& r);
bool IowSenFileOut(Form1& f, ByteReader& r);
bool IowEnFileOut(Form1& f, ByteReader& r);
bool IowTenFileOut(Form1& f, ByteReader& r);
bool IowMojiFileOut(Form1& f, ByteReader& r);
bool iowsunpoufileout(Form1& f, ByteReader& r);
bool IowBlockFileOut(Form1& f, ByteReader& r);

// The new number of file group g in this read (groups get consecutive numbers from
// GroopHenkanNext in the order the file first mentions them). When no group number is left
// (past 199) the entity becomes plain (state 1) rather than taking a dimension's state.
std::int32_t IowGroopHenkan(Form1& f, std::uint8_t g);

// Names of the files kept in the program folder: undo snapshot n of this running program
// ("UnDo" + process id + "-" + n + ".iiw"), and the dated backup written at time t
// ("yyyy年mm月dd日hh時mm分ss秒.iow").
std::string UnDoFileName(int n);
std::string BackupFileName(std::time_t t);

}  // namespace vn
