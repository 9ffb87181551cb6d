// Saving and the file menu: "save as" by the extension of the chosen name (drawing file, DXF,
// DWG, NC program, the clipboard's bitmap), the overwrite save, the drawing-file save of the 3D
// mode and the dated backup written when the window closes.
//
// A save that is cancelled, refused or fails never marks the drawing saved and never reports
// success; the drawing's file name changes only when the new file was written.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vn {

struct Form1;
struct FileDialogRequest;

// The save dialog starts in the drawing's folder with its name (with the extension of the
// dialog's first type when it does not offer the drawing's own); a drawing never saved leaves
// the request as it is.
void SaveDialogAtDrawing(FileDialogRequest& request, const std::string& drawing);

// What "Save as" offers (FileHozon's kind): the drawing types or the NC program types.
namespace FileHozonKind {
enum : std::uint8_t { Drawing = 0, Nc = 1 };
static_assert(Drawing == 0 && Nc == 1);
}  // namespace FileHozonKind

// "Save as": kind Nc offers the NC program types, Drawing the drawing types.
void FileHozon(Form1& f, std::uint8_t kind);
// The overwrite save (also the button "上書"): asks for a name when the drawing has none.
void UwagakiHozon(Form1& f);
// Saves as a drawing file only (when the 3D mode is left); true only when the file was written,
// false when the dialog was cancelled, the name was not a drawing file's or the write failed.
bool IowHozon3D(Form1& f);
// Writes the NC program of the selected machine to FileMei, its lines ended by CR LF in CP932;
// false, with the reason in the prompt box, when there is no path or when the writer met an
// error and showed its own box. A program the writer refuses or leaves empty raises an error and
// writes nothing; the old file stays.
bool NcFileHozon(Form1& f);
// Raised by the NC program build when its writer met a run-time error and has shown its own
// box: the NC save ends there, writes nothing and shows no second box.
struct NcProgramFailed : std::runtime_error {
  NcProgramFailed() : std::runtime_error("the NC writer failed") {}
};
// The dated backup of the shutdown: asks the drawing-file writer for it (written only for a
// drawing of more than 10 entities or solids); a failure is shown in a box.
void IowBackupHozon(Form1& f);

}  // namespace vn
