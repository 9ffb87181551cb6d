// DWG files through the outside converter "dconvertcon" in the program folder (the setting
// "DwgConverter" of section "DWG" in the settings file may name another command). The converter
// turns X.dwg into X.dxf ("-dxf") and X.dxf into X.dwg ("-dwg"), writing its output next to its
// input. Each run works on a copy in a fresh working folder, is started with an argument vector
// (no shell), and is killed when it runs past the time-out; a converter that cannot start, is
// killed, exits non-zero or leaves no output is a failure, raised as RuntimeError 5 with a
// message saying which. A target file is replaced only by a finished result.
#pragma once

#include <string>

namespace vn {

struct Form1;

// Converts one DWG or DXF file to the other format, in place: X.dwg gives X.dxf next to it and
// X.dxf gives X.dwg (the extension test ignores case). Any other name is ignored. A missing
// input raises 53.
void DwgHenkan(Form1& f, const char* path);

// Saves the drawing as DWG to the name in FileMei. On success FileMei is that name again; a
// failure is raised (FileMei is then the working DXF name) and the old file stays as it was.
void DwgHozon(Form1& f);

// Reads the DWG file named in OpenFileMei into the current drawing; nothing when it is empty.
// A failed conversion is raised before anything is read. True when the converted file was read
// and placed whole: only then may the drawing take the file's name (an overwrite of a file read
// in part would lose what was not read). The name itself is the caller's to give.
bool DwgYomikomi(Form1& f);

// The converter's waiting time in milliseconds (100 seconds unless changed; tests shorten it).
int DwgTimeoutMs();
void SetDwgTimeoutMs(int ms);

}  // namespace vn
