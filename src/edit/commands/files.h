// The file commands: the file menu, and the Esc step of a DXF read.
#pragma once

namespace vn {

struct Form1;

// The file menu: 0 open, 1 save as, 2 overwrite, 3 DWG/DXF conversion. Errors end it silently.
void mnuF_Click(Form1& f, int index);

// Esc while a DXF file is read: the read is asked to stop; it keeps what it has stored.
void dxf_read_esc(Form1& f);

}  // namespace vn
