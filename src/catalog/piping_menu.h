// The menu item that switches piping mode: on, the next click on a pipe centre line opens the
// piping palette; off, the command reset closes it.
#pragma once

namespace vn {

struct Form1;

void mnuHaikan_Click(Form1& f);

}  // namespace vn
