// The steps after a DXF read and the DWG route through the outside converter, called by the
// file menu and the opener; not built yet (see PENDING.md). Until then the DWG save, read and
// conversion raise run-time error 5, so that no save or read reports a success it did not have.
#pragma once

namespace vn {

struct Form1;

// The steps after a DXF read: places the collected block insertions (InsertKazu > 0) and
// rebuilds the collected dimensions (DxfSunpouKazu > 0); does nothing yet.
void DxfYomikomiAto(Form1& f);
// Saves the drawing as DWG to FileMei through the converter (FileMei no longer ends in "dwg"
// when it failed).
void DwgHozon(Form1& f);
// Reads the DWG file OpenFileMei through the converter.
void DwgYomikomi(Form1& f);
// Converts one DWG or DXF file to the other format.
void DwgHenkan(Form1& f, const char* path);

}  // namespace vn
