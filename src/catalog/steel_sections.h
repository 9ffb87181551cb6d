// The shared record of the chosen standard part, the placement of the armed part at a point,
// and the drawers of the rolled steel sections (angles, channels, H sections and I beams).
#pragma once

namespace vn {

struct Form1;

// The dimensions the last catalogue window (or the piping palette) chose, in millimetres; what
// each field means depends on the kind of part. Nothing clears it when a window opens: a field
// that a window does not write keeps what the last writer left.
struct SteelSectionRecord {
  float ZaiA = 0;
  float ZaiB = 0;
  float ZaiT1 = 0;
  float ZaiR = 0;
  float ZaiR2 = 0;
  float ZaiT2 = 0;
  float ZaiT = 0;
};

// One record for the whole run of the program; it outlives every catalogue window.
extern SteelSectionRecord SteelSection;

// Places one copy of the armed part (KouzaiShurui) at (x, y); nothing for no kind or an unknown
// one. A drawer may use x and y as scratch.
void ZaiHaichi(Form1& f, double& x, double& y);

// The section drawers; (x, y) is the lower left outer corner of the section (the heel of an
// angle, the back of a channel's web at the bottom). Each profile is one closed outline of lines
// and fillet arcs in the current colour and line type; the H section adds its web's centre line
// in cyan as a centre line.
void YamagataHaichi(Form1& f, double& x, double& y);
void MizogataHaichi(Form1& f, double& x, double& y);
void HgataHaichi(Form1& f, double& x, double& y);
void IgataHaichi(Form1& f, double& x, double& y);

}  // namespace vn
