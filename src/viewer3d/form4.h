// The 3D window: a modal window whose picture box carries an OpenGL context, showing either the
// preview of a development figure or the user's solids, chosen by TenkaiSyurui. Keys and mouse
// drags turn the view, the keypad's plus and minus zoom, F1 to F6 pan, Esc, Y and N close it.
#pragma once

#include <cstdint>
#include <memory>

#include "kernel/matrix4.h"
#include "platform/controls.h"
#include "platform/gl11.h"
#include "state/preview_store.h"

namespace vn {

struct Form1;

// The key codes the window reacts to.
inline constexpr int kKeyNumpadPlus = 107;
inline constexpr int kKeyNumpadMinus = 109;
inline constexpr int kKeyYes = 89;  // Y
inline constexpr int kKeyNo = 78;   // N

struct Form4 {
  Form form{"Form4"};
  PictureBox* Picture1 = nullptr;
  std::unique_ptr<Gl11> gl;  // null when the context failed, and after unloading
  PreviewStore store;
  // The projection matrix as the window shows it; the window keeps it and sends it whole, so
  // that a redraw the system asks for shows the view unchanged.
  Matrix4 view;
  // The product of the turns alone, from which the rotation record is derived.
  Matrix4 turned;
  bool closed = false;  // unloaded: Esc, Y, N, the close box or a failed context
  // The solids' draw of each display (0 the surface display, 1 the frame display), kept as a
  // batch of vertex arrays while the solids and the reference point stay as they were.
  struct KeptDraw {
    std::shared_ptr<const GlBatch> batch;
    std::uint64_t key = 0;
  };
  KeptDraw kept[2];
};

// Builds the window with its picture box and wires its events to the procedures below.
std::unique_ptr<Form4> MakeForm4(Form1& f);

// ---- the window's events
// The load step: context, square window, camera, lights, caption and the build of the mode.
void Form4_Load(Form1& f, Form4& w);
void Form4_KeyDown(Form1& f, Form4& w, int key_code, int shift);
void Form4_Resize(Form1& f, Form4& w);
void Form4_Unload(Form1& f, Form4& w);
void Picture1_MouseDown(Form1& f, Form4& w, int button, int shift, float x, float y);
void Picture1_MouseMove(Form1& f, Form4& w, int button, int shift, float x, float y);
void Picture1_MouseUp(Form1& f, Form4& w, int button, int shift, float x, float y);
void Picture1_Paint(Form1& f, Form4& w);

// Creates the context on Picture1: true when it is made and current.
bool OGLContextSet(Form4& w);
void OGLContextFree(Form4& w);

// The redraw dispatcher: the draw of the current mode, or none.
void RittaiSaiga(Form1& f, Form4& w);

// Turns the view by the current step (KaitenKakudo degrees about the axis), as a key or a drag
// step does; nothing while the axis is zero. Keeps the rotation record of block 0 equal to the
// view's turn.
void TurnView(Form1& f, Form4& w);

// ---- the frame every draw follows
// Clears both buffers, switches colour tracking on when asked, sets the viewport after a resize
// and sends the view matrix.
void DrawFrameBegin(Form1& f, Form4& w, bool colour_tracking);
// Shows the frame.
void DrawFrameEnd(Form4& w);
// The displays of the kept draws.
inline constexpr int kSurfaceDisplay = 0;
inline constexpr int kFrameDisplay = 1;
// Draws the solids by `draw`, from the batch kept for the display when the solids (blocks 0 to
// 100) and the reference point are those it was made from; otherwise `draw` runs on a recorder
// and its batch is kept. A draw stopped by a run-time error keeps nothing.
void DrawKeptSolids(Form1& f, Form4& w, int display, void (*draw)(Form1&, Form4&));
// A whole frame of the solids: DrawFrameBegin, DrawKeptSolids, DrawFrameEnd.
void DrawKeptSolidsFrame(Form1& f, Form4& w, bool colour_tracking, int display,
                         void (*draw)(Form1&, Form4&));
// The viewport size in device pixels: the picture's size times the device pixel ratio.
void ViewportSize(const Form4& w, int& width, int& height);

// ---- light colour and vertices
// Loads HikariIro as the diffuse, ambient and specular colour of light 0, then of light 1.
void HikariIroSet(Form4& w);
// A preview point less the reference point.
void PreviewVertex(Form1& f, Form4& w, double x, double y, double z);
// Vertex v of block b seen from the reference point with the axes reversed.
void ViewVertex(Form1& f, Form4& w, int b, int v);

// ---- colour rules: red, green, blue, each 0 or 1
// A block's light colour: the seven pen colours, black for any other value.
void BlockColour(std::int32_t colour, double rgb[3]);
// A plate outline's colour: the seven pen colours, white for any other value.
void OutlineColour(std::int32_t colour, double rgb[3]);
// A vertex tag's colour: 1 red ... 7 white, white for any other tag.
void TagColour(std::uint8_t tag, double rgb[3]);

// ---- helpers of the builds
// HoukouRad := the direction in radians, in (-π, π], of the vector from (ax, ay) to (bx, by).
void HoukouRadSub(Form4& w, double ax, double ay, double bx, double by);
// The offsets of the segment P1 P2 by the plate thickness t, about the axis point (cx, cz),
// into ItaatuTen1 and ItaatuTen2; nothing for P1 = P2.
void ItaatuTenSet(Form4& w, double cx, double cz, double x1, double y1, double z1, double x2,
                  double y2, double z2, double t);

}  // namespace vn
