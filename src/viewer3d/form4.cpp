#include "viewer3d/form4.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/stored_flag.h"
#include "platform/error_trap.h"
#include "platform/gl_batch.h"
#include "state/form1.h"
#include "viewer3d/block_slots.h"
#include "viewer3d/previews/preview_build.h"
#include "viewer3d/viewer_draws.h"
#include "viewer3d/viewer_window.h"

namespace vn {

namespace {

constexpr int kViewAngleSlot = 2001;  // block 0's vertex slot of the rotation record
constexpr double kPictureHalf = 600;  // the picture's scale: -600..600 both ways

// One row of the mode table: caption ("" keeps the window's own), build and draw.
using Step = void (*)(Form1&, Form4&);
struct Mode {
  int kind;
  const char* caption;
  Step build;
  Step draw;
};

// Mode 22 is not in the table: its draw depends on the frame display choice.
constexpr Mode kModes[] = {
    {TenkaiSyurui::IrregularCylinder, "異形管展開", IkeiTenkaiSet, IkeiTenkaiDraw},
    {TenkaiSyurui::BranchHole, "相関展開", SoukanSet, SoukanDraw},
    {TenkaiSyurui::Spiral, "渦展開", UzuSet, UzuDraw},
    {TenkaiSyurui::EqualPipe, "同径管上下カット展開", DoukeiTenkaiSet, DoukeiTenkaiDraw},
    {TenkaiSyurui::ObliqueSection, "円筒断面展開", EntouDanmenSet, EntouDanmenDraw},
    {TenkaiSyurui::ConeCut, "円錐断面展開", EnsuicutTenkaiSet, EnsuicutTenkaiDraw},
    {TenkaiSyurui::SquareToSquare, "角角R展開", KakuKakuSet, KakuKakuDraw},
    {TenkaiSyurui::SquareToRound, "角丸展開", KakumaruSet, KakumaruDraw},
    {TenkaiSyurui::ConeBranch, "円錐相関展開", EnsuiSoukanSet, EnsuiSoukanDraw},
    {TenkaiSyurui::Manhole1, "マンホール１展開", Manhole1Set, Manhole1Draw},
    {TenkaiSyurui::Manhole2, "マンホール２展開", Manhole2Set, Manhole2Draw},
    {TenkaiSyurui::Hood, "庇展開", HisashiSet, HisashiDraw},
    {TenkaiSyurui::Bucket, "バケット展開", BaketSet, BaketDraw},
    {TenkaiSyurui::Rib, "傾斜支柱リブ展開", RibSet, RibDraw},
    {TenkaiSyurui::Screw, "スクリュー展開", ScrewSet, ScrewDraw},
    {TenkaiSyurui::OneSheet, "一枚展開", IchimaiSet, IchimaiDraw},
    {TenkaiSyurui::EccentricCone, "偏芯円錐", IchimaiSet, IchimaiDraw},
    {TenkaiSyurui::Composition, "", nullptr, RittaiZukeiDraw},
};

const Mode* mode_of(int kind) {
  for (const Mode& m : kModes)
    if (m.kind == kind) return &m;
  return nullptr;
}

Step draw_of(const Form1& f) {
  if (f.TenkaiSyurui == TenkaiSyurui::UserSolids)
    return f.View3DIroMode == View3DIroMode::BlockColours ? Block3DIroView : RittaiZukeiDraw;
  const Mode* m = mode_of(f.TenkaiSyurui);
  return m ? m->draw : nullptr;
}

// Esc, Y, N and a failed context end the modal wait; the window itself goes once it returns.
void close_window(Form4& w) {
  w.closed = true;
  w.form.SetVisible(false);
}

void set_rgb(double rgb[3], double r, double g, double b) {
  rgb[0] = r;
  rgb[1] = g;
  rgb[2] = b;
}

// The pen colours the solids are drawn in, red in the low byte.
bool pen_colour(std::int32_t c, double rgb[3]) {
  switch (c) {
    case 0xFF: set_rgb(rgb, 1, 0, 0); return true;
    case 0xFF00: set_rgb(rgb, 0, 1, 0); return true;
    case 0xFF0000: set_rgb(rgb, 0, 0, 1); return true;
    case 0xFFFF: set_rgb(rgb, 1, 1, 0); return true;
    case 0xFF00FF: set_rgb(rgb, 1, 0, 1); return true;
    case 0xFFFF00: set_rgb(rgb, 0, 1, 1); return true;
    case 0xFFFFFF: set_rgb(rgb, 1, 1, 1); return true;
    default: return false;
  }
}

// FNV-1a over the bytes, eight at a time.
std::uint64_t mix(std::uint64_t h, const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    h = (h ^ word) * 0x100000001b3ULL;
  }
  for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
  return h;
}

// What the solids' draws read: the blocks up to the last solid (a composition's plates and
// the block before each solid among them) and the reference point. Not the rotation record in
// block 0, which every turn of the view rewrites.
std::uint64_t solids_key(const Form1& f) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  const Block3DRecord& work = f.Block3DTable[0];
  const auto* begin = reinterpret_cast<const unsigned char*>(&work);
  const auto* record = reinterpret_cast<const unsigned char*>(&work.Chouten[kViewAngleSlot]);
  const auto* after = record + sizeof(Block3DPoint);
  h = mix(h, begin, static_cast<std::size_t>(record - begin));
  h = mix(h, after, static_cast<std::size_t>(begin + sizeof(Block3DRecord) - after));
  for (int b = 1; b <= kLastUserBlock; ++b) h = mix(h, &f.Block3DTable[b], sizeof(Block3DRecord));
  const double ref[3] = {f.MitorizuKijunX, f.MitorizuKijunY, f.MitorizuKijunZ};
  return mix(h, ref, sizeof ref);
}

void drop_kept(Form4& w) {
  for (Form4::KeptDraw& k : w.kept) k = {};
}

void run_load(Form1& f, Form4& w) {
  f.View3DKotae = 0;
  drop_kept(w);
  if (!OGLContextSet(w)) {
    f.ui->MsgBox("OpenGLの初期化に失敗しました。", kMbOkOnly);
    close_window(w);
    return;
  }
  PreviewStore& s = w.store;
  // A build that stops early shows what it wrote, never what an earlier build left.
  ClearPreviewPoints(s);
  s.ResizeFlag = ResizeFlag::Pending;
  const ScreenMetrics screen = f.ui->Screen();
  double width = 0.98 * screen.width;
  const double height = screen.width > 0 ? width * screen.height / screen.width : 0;
  width = height;
  const int side = static_cast<int>(std::lround(height));
  w.form.Move(std::max(0, (screen.width - side) / 2), 0, side, side);
  w.Picture1->surface().Scale(-kPictureHalf, -kPictureHalf, kPictureHalf, kPictureHalf);

  Block3DPoint& record = f.Block3DTable[0].Chouten[kViewAngleSlot];
  record.X = record.Y = record.Z = 0;
  s.KaitenJikuX = s.KaitenJikuY = 0;
  s.KaitenJikuZ = 0;
  s.IdouHaba = static_cast<float>(f.MitorizuKijunX / 10);

  Gl11& gl = *w.gl;
  const double k = f.Rittai3DHaba;
  gl.MatrixMode(gl::kProjection);
  gl.LoadIdentity();
  gl.Frustum(-k, k, -k, k, 10 * k, 100 * k);
  const float back = static_cast<float>(-50 * k);
  gl.Translatef(0, 0, back);
  gl.Scalef(4, 4, 4);
  w.view = frustum_matrix(-k, k, -k, k, 10 * k, 100 * k) * translation_matrix(0, 0, back) *
           scaling_matrix(4, 4, 4);
  w.turned = Matrix4{};

  const float light0[4] = {-3, -3, 2, 0};
  const float light1[4] = {2, 2, -1, 0};
  gl.Lightfv(gl::kLight0, gl::kPosition, light0);
  gl.Lightfv(gl::kLight0, gl::kSpotDirection, light0);
  gl.Lightfv(gl::kLight1, gl::kPosition, light1);
  gl.Enable(gl::kDepthTest);
  s.KakudaiRitu = 1;
  gl.Enable(gl::kLight0);
  gl.Enable(gl::kLight1);
  gl.Enable(gl::kLighting);

  if (f.TenkaiSyurui == TenkaiSyurui::UserSolids) {
    w.form.SetCaption("立体図形");
  } else if (const Mode* m = mode_of(f.TenkaiSyurui)) {
    if (m->caption[0] != '\0') w.form.SetCaption(m->caption);
    if (m->build) m->build(f, w);
  }
}

void run_key(Form1& f, Form4& w, int key) {
  PreviewStore& s = w.store;
  s.KaitenKakudo = 1;
  bool redraw = true;
  switch (key) {
    case kKeyLeft: s.KaitenJikuX = 0, s.KaitenJikuY = 0, s.KaitenJikuZ = 1; break;
    case kKeyRight: s.KaitenJikuX = 0, s.KaitenJikuY = 0, s.KaitenJikuZ = -1; break;
    case kKeyUp: s.KaitenJikuX = -1, s.KaitenJikuY = 0, s.KaitenJikuZ = 0; break;
    case kKeyDown: s.KaitenJikuX = 1, s.KaitenJikuY = 0, s.KaitenJikuZ = 0; break;
    case kKeyNumpadPlus: {
      const float g = 1.3f;
      if (w.gl) w.view = w.view * scaling_matrix(g, g, g);
      s.KakudaiRitu *= 2;
      break;
    }
    case kKeyNumpadMinus: {
      const float g = static_cast<float>(1 / 1.3);
      if (w.gl) w.view = w.view * scaling_matrix(g, g, g);
      s.KakudaiRitu /= 2;
      break;
    }
    case kKeyF1: f.MitorizuKijunX += s.IdouHaba; break;
    case kKeyF2: f.MitorizuKijunX -= s.IdouHaba; break;
    case kKeyF3: f.MitorizuKijunY += s.IdouHaba; break;
    case kKeyF4: f.MitorizuKijunY -= s.IdouHaba; break;
    case kKeyF5: f.MitorizuKijunZ += s.IdouHaba; break;
    case kKeyF6: f.MitorizuKijunZ -= s.IdouHaba; break;
    default: redraw = false;
  }
  if (redraw) {
    TurnView(f, w);
    RittaiSaiga(f, w);
  }
  if (key == kKeyEscape) {
    close_window(w);
  } else if (key == kKeyYes) {
    f.View3DKotae = StoredFlag::On;
    close_window(w);
  } else if (key == kKeyNo) {
    f.View3DKotae = 0;
    close_window(w);
  }
}

}  // namespace

std::unique_ptr<Form4> MakeForm4(Form1& f) {
  auto w = std::make_unique<Form4>();
  Form4* p = w.get();
  Form& form = w->form;
  form.SetCaption("立体画像");
  form.KeyPreview = true;
  form.BorderStyle = 2;
  w->Picture1 = &form.Add<PictureBox>("Picture1");
  w->Picture1->SetBackColor(0);
  form.KeyDown = [&f, p](int& key, int shift) { Form4_KeyDown(f, *p, key, shift); };
  form.Resize = [&f, p] { Form4_Resize(f, *p); };
  form.Unload = [&f, p] {
    p->closed = true;
    Form4_Unload(f, *p);
  };
  PictureBox& pic = *w->Picture1;
  pic.MouseDown = [&f, p](int b, int s, float x, float y) {
    Picture1_MouseDown(f, *p, b, s, x, y);
  };
  pic.MouseMove = [&f, p](int b, int s, float x, float y) {
    Picture1_MouseMove(f, *p, b, s, x, y);
  };
  pic.MouseUp = [&f, p](int b, int s, float x, float y) { Picture1_MouseUp(f, *p, b, s, x, y); };
  pic.Paint = [&f, p] { Picture1_Paint(f, *p); };
  return w;
}

void Form4_Load(Form1& f, Form4& w) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { run_load(f, w); });
}

void Form4_KeyDown(Form1& f, Form4& w, int key_code, int) {
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { run_key(f, w, key_code); });
}

void Form4_Resize(Form1& f, Form4& w) {
  if (w.form.WindowState() == 1) return;
  PreviewStore& s = w.store;
  w.Picture1->Move(0, 0, w.form.ScaleWidth(), w.form.ScaleHeight());
  w.Picture1->surface().Scale(-kPictureHalf, -kPictureHalf, kPictureHalf, kPictureHalf);
  s.ResizeFlag = ResizeFlag::Pending;
  const Surface& pic = w.Picture1->surface();
  s.PicHaba = pic.ScaleWidth();
  s.PicTakasa = std::abs(pic.ScaleHeight());
  s.PicHanHaba = s.PicHaba / 2;
  s.PicHanTakasa = s.PicTakasa / 2;
  s.PicHanHaba2 = static_cast<float>(s.PicHaba / 2);
}

void Form4_Unload(Form1&, Form4& w) { OGLContextFree(w); }

void Picture1_MouseDown(Form1&, Form4& w, int, int, float x, float y) {
  PreviewStore& s = w.store;
  s.DragMode = DragMode::Held;
  s.DragKaishiX = x - s.PicHanHaba;
  s.DragKaishiY = s.PicHanTakasa - y;
}

void Picture1_MouseMove(Form1& f, Form4& w, int, int, float x, float y) {
  PreviewStore& s = w.store;
  if (s.DragMode != DragMode::Held) return;
  s.DragGenzaiX = x - s.PicHanHaba;
  s.DragGenzaiY = s.PicHanTakasa - y;
  s.KaitenKakudo = 1;
  HoukouRadSub(w, s.DragKaishiX, s.DragKaishiY, s.DragGenzaiX, s.DragGenzaiY);
  s.KaitenJikuX = -std::sin(s.HoukouRad);
  s.KaitenJikuY = std::cos(s.HoukouRad);
  s.KaitenJikuZ = 0;
  TurnView(f, w);
  RittaiSaiga(f, w);
  s.DragKaishiX = s.DragGenzaiX;
  s.DragKaishiY = s.DragGenzaiY;
}

void Picture1_MouseUp(Form1&, Form4& w, int, int, float, float) { w.store.DragMode = DragMode::Released; }

void Picture1_Paint(Form1& f, Form4& w) { RittaiSaiga(f, w); }

bool OGLContextSet(Form4& w) {
  w.gl = CreateGl11(*w.Picture1);
  return w.gl != nullptr;
}

void OGLContextFree(Form4& w) {
  drop_kept(w);
  w.gl.reset();
}

void RittaiSaiga(Form1& f, Form4& w) {
  if (!w.gl) return;
  const Step draw = draw_of(f);
  if (draw) RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] { draw(f, w); });
}

void TurnView(Form1& f, Form4& w) {
  const PreviewStore& s = w.store;
  // A mode that draws nothing turns nothing, and a zero axis defines no turn.
  if (!w.gl || draw_of(f) == nullptr || s.KaitenKakudo == 0) return;
  if (s.KaitenJikuX == 0 && s.KaitenJikuY == 0 && s.KaitenJikuZ == 0) return;
  const Matrix4 r = rotation_matrix(s.KaitenKakudo, s.KaitenJikuX, s.KaitenJikuY, s.KaitenJikuZ);
  w.view = w.view * r;
  w.turned = w.turned * r;
  const Vec3 a = xyz_turn_angles(w.turned);
  Block3DPoint& record = f.Block3DTable[0].Chouten[kViewAngleSlot];
  record.X = static_cast<float>(a.x);
  record.Y = static_cast<float>(a.y);
  record.Z = static_cast<float>(a.z);
}

void ViewportSize(const Form4& w, int& width, int& height) {
  const double ratio = w.gl ? w.gl->DevicePixelRatio() : 1;
  width = static_cast<int>(std::lround(w.Picture1->Width() * ratio));
  height = static_cast<int>(std::lround(w.Picture1->Height() * ratio));
}

void DrawFrameBegin(Form1&, Form4& w, bool colour_tracking) {
  Gl11& gl = *w.gl;
  gl.Clear(gl::kColorBufferBit | gl::kDepthBufferBit);
  if (colour_tracking) gl.Enable(gl::kColorMaterial);
  if (w.store.ResizeFlag != ResizeFlag::None) {
    int width = 0, height = 0;
    ViewportSize(w, width, height);
    gl.Viewport(0, 0, width, height);
  }
  w.store.ResizeFlag = ResizeFlag::None;
  gl.LoadMatrixd(w.view.m);
}

void DrawFrameEnd(Form4& w) { w.gl->SwapBuffers(); }

void DrawKeptSolids(Form1& f, Form4& w, int display, void (*draw)(Form1&, Form4&)) {
  Form4::KeptDraw& kept = w.kept[display];
  const std::uint64_t key = solids_key(f);
  if (!kept.batch || kept.key != key) {
    kept.batch.reset();
    auto made = std::make_unique<GlRecorder>(w.gl->DevicePixelRatio());
    GlRecorder& recorder = *made;
    // The draw goes onto the recorder; the window's context comes back however it ends.
    std::unique_ptr<Gl11> target = std::exchange(w.gl, std::move(made));
    auto finish = [&] {
      std::shared_ptr<const GlBatch> batch = recorder.Take();
      w.gl = std::move(target);
      return batch;
    };
    try {
      draw(f, w);
    } catch (...) {
      // What was drawn before the error goes on as it would have, and is not kept.
      const std::shared_ptr<const GlBatch> partial = finish();
      w.gl->DrawBatch(partial);
      throw;
    }
    kept.batch = finish();
    kept.key = key;
  }
  w.gl->DrawBatch(kept.batch);
}

void DrawKeptSolidsFrame(Form1& f, Form4& w, bool colour_tracking, int display,
                         void (*draw)(Form1&, Form4&)) {
  DrawFrameBegin(f, w, colour_tracking);
  DrawKeptSolids(f, w, display, draw);
  DrawFrameEnd(w);
}

void HikariIroSet(Form4& w) {
  for (unsigned light : {gl::kLight0, gl::kLight1}) {
    w.gl->Lightfv(light, gl::kDiffuse, w.store.HikariIro);
    w.gl->Lightfv(light, gl::kAmbient, w.store.HikariIro);
    w.gl->Lightfv(light, gl::kSpecular, w.store.HikariIro);
  }
}

void PreviewVertex(Form1& f, Form4& w, double x, double y, double z) {
  w.gl->Vertex3d(x - f.MitorizuKijunX, y - f.MitorizuKijunY, z - f.MitorizuKijunZ);
}

void ViewVertex(Form1& f, Form4& w, int b, int v) {
  const Block3DPoint& p = BlockSlot(f, b, v);
  w.gl->Vertex3d(f.MitorizuKijunX - p.X, f.MitorizuKijunY - p.Y, f.MitorizuKijunZ - p.Z);
}

void BlockColour(std::int32_t colour, double rgb[3]) {
  if (!pen_colour(colour, rgb)) set_rgb(rgb, 0, 0, 0);
}

void OutlineColour(std::int32_t colour, double rgb[3]) {
  if (!pen_colour(colour, rgb)) set_rgb(rgb, 1, 1, 1);
}

void TagColour(std::uint8_t tag, double rgb[3]) {
  switch (tag) {
    case 1: set_rgb(rgb, 1, 0, 0); break;
    case 2: set_rgb(rgb, 1, 1, 0); break;
    case 3: set_rgb(rgb, 0, 1, 0); break;
    case 4: set_rgb(rgb, 0, 1, 1); break;
    case 5: set_rgb(rgb, 0, 0, 1); break;
    case 6: set_rgb(rgb, 1, 0, 1); break;
    default: set_rgb(rgb, 1, 1, 1);
  }
}

void HoukouRadSub(Form4& w, double ax, double ay, double bx, double by) {
  const double dx = Round15(bx - ax);
  const double dy = Round15(by - ay);
  double& a = w.store.HoukouRad;
  if (dx == 0) {
    a = dy > 0 ? kPi / 2 : dy < 0 ? -kPi / 2 : 0;
  } else if (dx > 0) {
    a = std::atan(dy / dx);
  } else {
    a = dy == 0 ? kPi : (dy > 0 ? kPi : -kPi) + std::atan(dy / dx);
  }
}

void ItaatuTenSet(Form4& w, double cx, double cz, double x1, double y1, double z1, double x2,
                  double y2, double z2, double t) {
  const double len =
      std::sqrt((x2 - x1) * (x2 - x1) + (z2 - z1) * (z2 - z1) + (y2 - y1) * (y2 - y1));
  const double r1 = std::sqrt(x1 * x1 + z1 * z1);
  const double r2 = std::sqrt(x2 * x2 + z2 * z2);
  if (len == 0) return;
  const double a = (y1 - y2) * t / len;
  const double b = (r2 - r1) * t / len;
  HoukouRadSub(w, cx, cz, x1, z1);
  const double c = std::cos(w.store.HoukouRad), s = std::sin(w.store.HoukouRad);
  PreviewStore& p = w.store;
  p.ItaatuTen1X = x1 + a * c;
  p.ItaatuTen1Y = y1 + b;
  p.ItaatuTen1Z = z1 + a * s;
  p.ItaatuTen2X = x2 + a * c;
  p.ItaatuTen2Y = y2 + b;
  p.ItaatuTen2Z = z2 + a * s;
}

void Form4ShowModal(Form1& f) {
  if (f.ui == nullptr) return;
  std::unique_ptr<Form4> w = MakeForm4(f);
  Form4_Load(f, *w);
  if (!w->closed) Events::RunModal([&] { f.ui->ShowModal(w->form); });
  Form4_Unload(f, *w);
  f.ui->Unload(w->form);
}

}  // namespace vn
