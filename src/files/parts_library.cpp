#include "files/parts_library.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "interaction/command_reset.h"
#include "interaction/settings.h"
#include "interaction/value_boxes.h"
#include "state/form1.h"
#include "state/command_queries.h"
#include "select/groups.h"
#include "base/numeric.h"
#include "base/runtime_error.h"
#include "files/atomic_write.h"
#include "files/binary_io.h"
#include "files/file_open.h"
#include "files/iow_file.h"
#include "files/iow_records.h"
#include "files/undo.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "model/geometry.h"
#include "state/state_codes.h"
#include "platform/error_trap.h"
#include "platform/system.h"
#include "platform/ui.h"

namespace vn {

namespace fs = std::filesystem;

namespace {

constexpr double kStart = 1000000;

bool is_pending(std::int32_t s) { return s == kJoutaiNew || IsGroopNewCode(s); }
// The state a pending entity is written with: plain, or its group.
std::int32_t normalised(std::int32_t s) {
  return s == kJoutaiNew ? kJoutaiPlain : s - kGroopNewBase;
}

// A record moved so that (x0, y0) becomes the origin; a line's intercept follows its ends.
void move_to_origin(IowSenRecord& r, double x0, double y0) {
  r.X1 -= x0;
  r.X2 -= x0;
  r.Y1 -= y0;
  r.Y2 -= y0;
  r.Seppen = Round15(SenKakudoSeppen(r.X1, r.Y1, r.X2, r.Y2).SenSeppen);
}
void move_to_origin(IowTenRecord& r, double x0, double y0) {
  r.X -= x0;
  r.Y -= y0;
}
void move_to_origin(IowEnRecord& r, double x0, double y0) {
  r.CX -= x0;
  r.SX -= x0;
  r.EX -= x0;
  r.CY -= y0;
  r.SY -= y0;
  r.EY -= y0;
}

// A pending entity written under its tag, moved to the origin (x0, y0), with the state it is
// saved under.
template <class Rec>
void write_pending(ByteWriter& w, std::uint8_t tag, Rec r, double x0, double y0,
                   void (*write)(ByteWriter&, const Rec&)) {
  move_to_origin(r, x0, y0);
  r.Joutai = normalised(r.Joutai);
  w.U8(tag);
  write(w, r);
}

struct Box {
  double xmax = -kStart, ymax = -kStart, xmin = kStart, ymin = kStart;
  void add(double x, double y) {
    if (x > xmax) xmax = x;
    if (x < xmin) xmin = x;
    if (y > ymax) ymax = y;
    if (y < ymin) ymin = y;
  }
};

// An arc from `a0` to `a1` degrees counter-clockwise (a full circle when they meet): its end
// points and the axis points it passes.
void add_arc(Box& b, const Form1& f, long long i) {
  const double cx = f.EnCX[i], cy = f.EnCY[i], r = f.EnR[i];
  double a0 = std::fmod(f.EnKaishiKaku[i], 360.0), a1 = std::fmod(f.EnShuuryouKaku[i], 360.0);
  if (a0 < 0) a0 += 360;
  if (a1 < 0) a1 += 360;
  double sweep = a1 - a0;
  if (sweep <= 0) sweep += 360;
  b.add(cx + r * std::cos(Radians(a0)), cy + r * std::sin(Radians(a0)));
  b.add(cx + r * std::cos(Radians(a1)), cy + r * std::sin(Radians(a1)));
  const double ax[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int k = 0; k < 4; ++k) {
    double d = k * 90.0 - a0;
    if (d < 0) d += 360;
    if (d <= sweep) b.add(cx + r * ax[k][0], cy + r * ax[k][1]);
  }
}

bool in_state(std::int32_t s, int joutai) {
  return s == joutai || (s > kGroopNewBase && s <= kGroopNewEnd);
}

bool writable_circle(const Form1& f, long long i) { return f.EnR[i] > 0 && f.EnR[i] < kStart; }

}  // namespace

void parts_prompt(Form1& f, const std::string& text) {
  prompt_to_top_left(f);
  f.Text1->SetText(text);
}

void JoutaiHani(Form1& f, int joutai) {
  Box b;
  for (long long i = 1; i <= f.SenSaigo; ++i) {
    if (!in_state(f.SenJoutai[i], joutai)) continue;
    b.add(f.SenX1[i], f.SenY1[i]);
    b.add(f.SenX2[i], f.SenY2[i]);
  }
  for (long long i = 1; i <= f.EnSaigo; ++i)
    if (in_state(f.EnJoutai[i], joutai) && writable_circle(f, i)) add_arc(b, f, i);
  for (long long i = 1; i <= f.TenSaigo; ++i)
    if (in_state(f.TenJoutai[i], joutai)) b.add(f.TenX[i], f.TenY[i]);
  for (long long i = 1; i <= f.MojiKazu; ++i) {
    const JMojiRecord& m = f.JMojiTable[i];
    if (in_state(m.Joutai, joutai)) b.add(m.X, m.Y);
  }
  f.HaniXmax = b.xmax;
  f.HaniYmax = b.ymax;
  f.HaniXmin = b.xmin;
  f.HaniYmin = b.ymin;
  f.HaniAri =
      (b.xmax == -kStart || b.ymax == -kStart || b.xmin == kStart || b.ymin == kStart) ? 0 : 1;
}

std::string BuhinFileBytes(Form1& f) {
  JoutaiHani(f, kJoutaiNew);
  const double x0 = f.HaniXmin, y0 = f.HaniYmax;
  std::string out;
  ByteWriter w(out);
  w.U8(kIowTagHani);
  WriteIowHeader(w, IowHeaderRecord{f.HaniXmax - f.HaniXmin, 0, 0, f.HaniYmin - f.HaniYmax});
  for (long long i = 1; i <= f.SenSaigo; ++i)
    if (is_pending(f.SenJoutai[i]))
      write_pending(w, kIowTagSen, IowSenSet(f, i), x0, y0, WriteIowSen);
  for (long long i = 1; i <= f.TenSaigo; ++i)
    if (is_pending(f.TenJoutai[i]))
      write_pending(w, kIowTagTen, IowTenSet(f, i), x0, y0, WriteIowTen);
  for (long long i = 1; i <= f.EnSaigo; ++i)
    if (is_pending(f.EnJoutai[i]) && writable_circle(f, i))
      write_pending(w, kIowTagEn, IowEnSet(f, i), x0, y0, WriteIowEn);
  for (long long i = 1; i <= f.MojiKazu; ++i) {
    const JMojiRecord& m = f.JMojiTable[i];
    if (!is_pending(m.Joutai)) continue;
    w.U8(kIowTagMoji);
    WriteIowMoji(w, IowMojiRecord{m.X - x0, m.Y - y0, m.Kakudo, m.Takasa, m.HabaHi, m.Text,
                                  static_cast<std::int16_t>(normalised(m.Joutai)), m.Font, m.Iro});
  }
  const bool copy = SavedFiguresStayInDrawing(f);
  for (int b = 1; b <= 200; ++b) {
    Block3DRecord blk = f.Block3DTable[b];
    if (blk.Joutai != Block3DJoutai::Selected) continue;
    blk.Joutai = copy ? Block3DJoutai::Shown : Block3DJoutai::New;
    w.U8(kIowTagBlock);
    WriteIowBlock(w, blk);
  }
  w.U8(kIowTagEnd);
  return out;
}

void BuhinFileHozon(Form1& f, const std::string& path) {
  const std::string bytes = BuhinFileBytes(f);
  // The states change only once the file is whole on disk.
  AtomicWriteFile(path, bytes);
  const bool copy = SavedFiguresStayInDrawing(f);
  if (copy) {
    for (long long i = 1; i <= f.SenSaigo; ++i)
      if (is_pending(f.SenJoutai[i])) f.SenJoutai[i] = normalised(f.SenJoutai[i]);
    for (long long i = 1; i <= f.TenSaigo; ++i)
      if (is_pending(f.TenJoutai[i]))
        f.TenJoutai[i] = static_cast<std::int16_t>(normalised(f.TenJoutai[i]));
    for (long long i = 1; i <= f.EnSaigo; ++i)
      if (is_pending(f.EnJoutai[i]) && writable_circle(f, i))
        f.EnJoutai[i] = normalised(f.EnJoutai[i]);
  }
  if (!CuttingToClipboard(f)) {
    for (long long i = 1; i <= f.MojiKazu; ++i) {
      JMojiRecord& m = f.JMojiTable[i];
      if (is_pending(m.Joutai)) m.Joutai = static_cast<std::int16_t>(normalised(m.Joutai));
    }
  }
  for (int b = 1; b <= 200; ++b) {
    Block3DRecord& blk = f.Block3DTable[b];
    if (blk.Joutai != Block3DJoutai::Selected) continue;
    if (copy) {
      blk.Joutai = Block3DJoutai::Shown;
    } else {
      blk.Joutai = Block3DJoutai::New;
      f.Kesu3DFlag = Kesu3DFlag::MarksErasing;
    }
  }
}

void BuhinHozon(Form1& f) {
  if (RunUnderErrorTrap(nullptr, ErrorBox::Silent(), [&] {
        const fs::path folder = sys::ProgramFolder() / kPartsFolderName;
        if (!sys::FolderExists(folder)) sys::CreateFolder(folder);
        FileDialogRequest req;
        req.title = "部品を保存";
        req.folder = AppPathGet();
        req.filters = {{"bhnファイル(*.bhn)", "*.bhn"}};
        const std::string name = f.ui ? f.ui->SaveFile(req) : std::string();
        if (name.empty()) RaiseError(32755);  // cancelled
        if (name.size() < 3 || name.compare(name.size() - 3, 3, "bhn") != 0) return;
        BuhinFileHozon(f, name);
        parts_prompt(f, "部品名" + FileMeiRyaku(name) + "を保存しました。");
      })) {
    ZukeiZenPrint(f);
  }
}

void BuhinYobidashi(Form1& f) {
  if (f.OpenFileMei.empty()) return;
  if (RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
        Groopkk2000(f);
        const std::string bytes = ReadWholeFile(f.OpenFileMei);
        openflieiow(f, bytes, f.OpenFileMei);  // damage is reported by the reader's own box
      })) {
    return;
  }
  ZUKEITOTAL(f);
  SaigaCls(f);
}

}  // namespace vn
