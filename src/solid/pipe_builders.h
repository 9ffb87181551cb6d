// The pipe and revolution builders the 3D click calls on picked solids: the solid of
// revolution, the sphere cut by a pipe, the elbow, the connecting pipe along a chain of 3D
// lines, and the joint of two pipes. They read the picked-solid list and the value boxes and
// leave their result in the work block.
#pragma once

namespace vn {

struct Form1;

// The profile (picked solid 0) swept about the axis (picked solid 1) by `angle` degrees.
void Kaitentai3DSakusei(Form1& f, float angle);
// The sphere (picked solid 1) cut by the pipe (picked solid 0).
void PipeKyuuCut(Form1& f);
// The elbow on the picked pipe shape: bend radius in Texty, angle in Textr.
void Elbo3DSakusei(Form1& f);
// The chain of 3D lines joined end to end from the picked line, and the pipe along it.
void RenketuSenKensaku(Form1& f);
void RenketuKan3DSakusei(Form1& f);
// The screw flight between the two picked pipes (solid/pipes/flights.h).
void Pipe3DSetuzoku(Form1& f);

}  // namespace vn
