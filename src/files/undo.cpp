#include "files/undo.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "interaction/command_reset.h"
#include "interaction/settings.h"
#include "interaction/value_boxes.h"
#include "state/form1.h"
#include "select/erase_commands.h"
#include "base/angle_orders.h"
#include "base/runtime_error.h"
#include "platform/error_trap.h"
#include "files/atomic_write.h"
#include "files/file_open.h"
#include "files/iow_file.h"
#include "files/undo_writer.h"
#include "files/value_during.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "model/extents.h"
#include "model/redraw.h"
#include "model/zoom.h"
#include "model/tables.h"
#include "state/state_codes.h"

namespace vn {

namespace {

void set_enabled(OptionButton* b, bool on) {
  if (b) b->SetEnabled(on);
}

// Encodes the drawing into the writer's spare pieces. The writer may still be writing the last
// snapshot meanwhile: the next command does not wait for it while it encodes.
void encode_snapshot(Form1& f) {
  RunWithValue(f.UnDoMode, kUnDoWriting, kUnDoNormal, [&] {
    if (!f.UnDoWriter) f.UnDoWriter = std::make_shared<SnapshotWriter>();
    SnapshotWriter& w = *f.UnDoWriter;
    IowFileEncode(f, w.Pieces(), &w.Blocks());
  });
}

// Hands the pieces encode_snapshot filled to the writer as snapshot UnDoNo, behind the write
// still in hand if there is one. Should the write fail, the history goes back to the snapshots
// before it, and 戻る to what it was now.
void write_snapshot(Form1& f) {
  f.UnDoWriter->Start({f.UnDoNo, f.Optback && f.Optback->Enabled()});
  f.UnDoWriteInHand = true;
}

// The extents the encoding works out, put back when the snapshot is not taken after all: a
// snapshot refused leaves the drawing's variables as they were.
class ExtentsKept {
 public:
  explicit ExtentsKept(Form1& f)
      : f_(f),
        xmax_(f.HaniXmax),
        xmin_(f.HaniXmin),
        ymax_(f.HaniYmax),
        ymin_(f.HaniYmin),
        found_(f.HaniAri) {}
  ~ExtentsKept() {
    if (kept_) return;
    f_.HaniXmax = xmax_, f_.HaniXmin = xmin_, f_.HaniYmax = ymax_, f_.HaniYmin = ymin_;
    f_.HaniAri = found_;
  }
  ExtentsKept(const ExtentsKept&) = delete;
  ExtentsKept& operator=(const ExtentsKept&) = delete;
  // The snapshot is in the writer's hands: the new extents stay.
  void Keep() { kept_ = true; }

 private:
  Form1& f_;
  double xmax_, xmin_, ymax_, ymin_;
  std::uint8_t found_;
  bool kept_ = false;
};

// The writes in hand that are done (every one, waited for, when `wait`): a failed one takes its
// snapshot, and those written after it, out of the history again and is raised; a drawing that
// stood at one of them is then kept in none, and the next compaction takes it.
void settle_writer(Form1& f, bool wait) {
  if (!f.UnDoWriter || !f.UnDoWriteInHand) return;
  SnapshotWriter& w = *f.UnDoWriter;
  if (wait) w.Wait();
  SnapshotWriter::Job job;
  std::exception_ptr failure;
  while (w.TakeDone(job, failure)) {
    if (!failure) {
      f.UnDoHozonShippai = false;  // written again: the next failure is said again
      continue;
    }
    // The snapshots after the failed one go with it, so that the history keeps no gap, and so
    // does whatever an older file left under its number.
    w.Wait();
    std::error_code ec;
    std::filesystem::remove(UnDoFileName(job.slot), ec);
    SnapshotWriter::Job later;
    std::exception_ptr ignored;
    while (w.TakeDone(later, ignored)) std::filesystem::remove(UnDoFileName(later.slot), ec);
    f.UnDoWriteInHand = false;
    const auto kept = static_cast<std::uint8_t>(job.slot - 1);
    f.UnDoKazu = kept;
    if (f.UnDoNo > kept) {
      // The drawing stood at a snapshot that is gone: back to the one before them.
      f.UnDoNo = kept;
      set_enabled(f.Optback, job.back_on);
      f.UnDoHenkouKaunta = kUnDoNotKept;
    }
    // (Stepped back since: the drawing is a snapshot that was kept, and stays where it is.)
    std::rethrow_exception(failure);
  }
  f.UnDoWriteInHand = w.InHand();
}

// Before snapshot n is read: when it is still being written, the writes are finished first.
void finish_writing_of(Form1& f, int n) {
  if (f.UnDoWriter && f.UnDoWriteInHand && f.UnDoWriter->Writing(n)) settle_writer(f, true);
}

// Before the snapshot files are deleted: the write in hand lands first (else it would land after
// them); its failure no longer matters.
void finish_writer_quietly(Form1& f) {
  try {
    settle_writer(f, true);
  } catch (...) {
  }
}

// Snapshot 1 when it is a DXF file: the snapshot's name with the DXF ending.
std::string dxf_snapshot_name() {
  std::string name = UnDoFileName(1);
  return name.substr(0, name.size() - 3) + "dxf";
}

void forget_opened_file(Form1& f) {
  if (f.UnDoOpenedLinked && !f.UnDoOpenedFile.empty()) {
    std::error_code ec;
    std::filesystem::remove(f.UnDoOpenedFile, ec);
  }
  f.UnDoOpenedFile.clear();
  f.UnDoOpenedLinked = false;
  f.UnDoOpenedDxf = false;
  f.UnDoOpenedNow = false;
  f.UnDoOpenedNo = 1;
}

// Whether snapshot n is an opened DXF file, read back as DXF, rather than a snapshot file.
bool is_dxf_snapshot(const Form1& f, int n) {
  return f.UnDoOpenedDxf && !f.UnDoOpenedFile.empty() && n == f.UnDoOpenedNo;
}

// Snapshot `from` becomes snapshot `to` (0 parks it aside); `to` is free. False when the file
// could not be moved: it is then where it was.
bool move_snapshot(Form1& f, int from, int to) {
  if (is_dxf_snapshot(f, from)) {
    f.UnDoOpenedNo = static_cast<std::uint8_t>(to);  // the DXF file keeps its own name
    return true;
  }
  if (f.UnDoWriter) return f.UnDoWriter->MoveSlot(from, to);  // also one still being written
  std::error_code ec;
  std::filesystem::rename(UnDoFileName(from), UnDoFileName(to), ec);
  return !ec;
}

// Before a snapshot is taken after a step back: the snapshot the drawing was stepped back to
// goes to the end, after the ones stepped over. The new snapshot then follows the drawing it
// was made on, so that 戻る from it takes back that one command, and the snapshots stepped over
// stay in the history just behind it, newest first.
void move_current_to_end(Form1& f) {
  const int from = f.UnDoNo, last = f.UnDoKazu;
  if (from < 1 || from >= last) return;
  if (!move_snapshot(f, from, 0)) RaiseError(75, "パス名が無効です。");
  for (int i = from + 1; i <= last; ++i) {
    if (!move_snapshot(f, i, i - 1)) {
      // Slot i - 1 is free: the parked snapshot goes there, and the history keeps every
      // snapshot, only in another order.
      move_snapshot(f, 0, i - 1);
      f.UnDoNo = static_cast<std::uint8_t>(i - 1);
      RaiseError(75, "パス名が無効です。");
    }
  }
  if (!move_snapshot(f, 0, last)) {
    f.UnDoKazu = static_cast<std::uint8_t>(last - 1);  // the parked one is past reading
    f.UnDoNo = f.UnDoKazu;
    RaiseError(75, "パス名が無効です。");
  }
  f.UnDoNo = static_cast<std::uint8_t>(last);
}

// The undo buttons act on every press, also on one that is already chosen: each press leaves
// its button unchosen again, so that the next press raises its Click.
class ReleasedAfter {
 public:
  explicit ReleasedAfter(OptionButton* b) : b_(b) {}
  ~ReleasedAfter() {
    if (b_) b_->SetValue(false);
  }
  ReleasedAfter(const ReleasedAfter&) = delete;
  ReleasedAfter& operator=(const ReleasedAfter&) = delete;

 private:
  OptionButton* b_;
};

// The first change after an open: the opened file becomes snapshot 1. False when it cannot (the
// file changed on disk since it was read, or the copy failed): the history then starts with the
// change.
bool take_in_opened_file(Form1& f) {
  namespace fs = std::filesystem;
  const std::string slot = f.UnDoOpenedDxf ? dxf_snapshot_name() : UnDoFileName(1);
  if (!f.UnDoOpenedLinked) {
    std::error_code ec;
    const bool same = fs::file_size(f.UnDoOpenedFile, ec) == f.UnDoOpenedSize && !ec &&
                      fs::last_write_time(f.UnDoOpenedFile, ec) == f.UnDoOpenedTime && !ec;
    // Whole or not at all: a copy cut short (a full disk) would be a snapshot of half a drawing.
    bool copied = same;
    if (copied) {
      try {
        AtomicFile out(slot, false);
        copied = fs::copy_file(f.UnDoOpenedFile, out.temp_path(),
                               fs::copy_options::overwrite_existing, ec) &&
                 !ec;
        if (copied) out.Commit();  // else the temporary copy goes with `out`
      } catch (const RuntimeError&) {
        copied = false;
      }
    }
    if (!copied) {
      f.UnDoOpenedFile.clear();
      return false;
    }
    f.UnDoOpenedFile = slot;
    f.UnDoOpenedLinked = true;
  }
  if (!f.UnDoOpenedDxf) {
    // A drawing file is a snapshot as it stands.
    f.UnDoOpenedFile.clear();
    f.UnDoOpenedLinked = false;
  }
  return true;
}

// Whether snapshot n may replace the drawing. A snapshot in the drawing-file format that the
// reader would not read whole is refused with the reader's box before anything of the drawing
// goes, so that a damaged snapshot never leaves a part of itself in place of the drawing (nor a
// value the drawing cannot hold). A missing one raises the open's error, also before.
bool snapshot_sound(Form1& f, int n) {
  if (is_dxf_snapshot(f, n)) return true;  // a DXF file
  finish_writing_of(f, n);
  // A snapshot file gone (removed by hand, a folder cleaned) is said in words, by its name.
  if (std::string missing = MissingFileTrouble(UnDoFileName(n)); !missing.empty()) {
    if (f.ui) f.ui->MsgBox(missing);
    return false;
  }
  // Read into the memory of the snapshot read last, when nothing else holds it.
  std::shared_ptr<FileView> room = std::move(f.UnDoCheckedFile);
  f.UnDoCheckedName.clear();
  auto file = room && room.use_count() == 1
                  ? std::make_shared<FileView>(UnDoFileName(n), std::move(*room))
                  : std::make_shared<FileView>(UnDoFileName(n));
  room.reset();
  const std::string trouble = IowFileTrouble(f, file->data(), UnDoFileName(n));
  f.UnDoCheckedFile = std::move(file);
  if (trouble.empty()) {
    // The load that follows reads these bytes instead of the file again.
    f.UnDoCheckedName = UnDoFileName(n);
    return true;
  }
  if (f.ui) f.ui->MsgBox(trouble);
  return false;
}

}  // namespace

namespace {

// Whether the fit to the whole drawing (cmdall_Click) redraws the canvas: only when the drawing
// has extents. The extents are put back as they were: the fit works them out itself.
bool fit_redraws(Form1& f) {
  const ExtentsKept kept(f);
  ZentaiHani(f);
  return !(f.HaniAri == 0 || (f.HaniXmax == 0 && f.HaniXmin == 0));
}

void compaction(Form1& f, bool fit_follows) {
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged("ZUKEITOTAL  "), [&] {
    const double t0 = f.ZukeiTotal;
    const bool moved = CompactTables(f);
    f.ZukeiTotal = static_cast<double>(f.TenSaigo) + f.SenSaigo + f.EnSaigo;
    if (moved && !(fit_follows && fit_redraws(f))) ZukeiZenPrint(f);
    UnDoHozonIfChanged(f, t0);
  });
}

}  // namespace

void ZUKEITOTAL(Form1& f) { compaction(f, false); }

void ZukeiTotalBeforeFit(Form1& f) { compaction(f, true); }

void ZukeiKazuHyouji(Form1& f) {
  if (f.lblKazu == nullptr) return;
  f.lblKazu->SetCaption("2D" + std::to_string(static_cast<long long>(f.ZukeiTotal)) + ":3D" +
                        std::to_string(static_cast<int>(f.Block3DKazu)));
}

namespace {

// Takes the snapshot of the drawing as it stands; raises what the writes raise (also a write
// that failed since the last command), with the history as it was before.
void take_snapshot(Form1& f) {
  ExtentsKept extents(f);
  encode_snapshot(f);
  // A write that failed since is raised before anything moves. The writes still in hand go on:
  // a snapshot being written is renumbered with the others.
  settle_writer(f, false);
  f.UnDoOpenedNow = false;
  if (f.UnDoKazu == 0 && !f.UnDoOpenedFile.empty() && take_in_opened_file(f)) {
    f.UnDoKazu = 1;
    f.UnDoNo = 1;
  }
  move_current_to_end(f);
  if (f.UnDoKazu < kUnDoMax) {
    f.UnDoKazu = static_cast<std::uint8_t>(f.UnDoKazu + 1);
    f.UnDoNo = f.UnDoKazu;
    write_snapshot(f);
    set_enabled(f.Optback, true);
  } else {
    // Drop the oldest: files 2..11 move down to 1..10, the new drawing becomes 11.
    if (is_dxf_snapshot(f, 1)) forget_opened_file(f);
    for (int i = 1; i < kUnDoMax; ++i) {
      if (!move_snapshot(f, i + 1, i)) {
        // Snapshots i+1.. are where they were; the history now ends at i.
        f.UnDoKazu = static_cast<std::uint8_t>(i);
        if (f.UnDoNo > f.UnDoKazu) f.UnDoNo = f.UnDoKazu;
        RaiseError(75, "パス名が無効です。");
      }
    }
    f.UnDoNo = kUnDoMax;
    write_snapshot(f);
  }
  extents.Keep();
}

// A snapshot that cannot be written: the drawing itself is whole, only this step cannot be taken
// back. Said once, in words, until a snapshot is written again (a full or read-only folder
// stays so a while).
void say_snapshot_failed(Form1& f, const RuntimeError& e) {
  if (!f.UnDoHozonShippai && f.ui)
    f.ui->MsgBox("元に戻すための控えをフォルダ" + sys::ProgramFolderText() + "に書けません: " +
                 e.description + "\r\n書けるようになるまでの変更は「戻る」で戻せません。");
  f.UnDoHozonShippai = true;
}

// settle_writer that says a failed write in words; false when one had failed.
bool settle_said(Form1& f, bool wait) {
  try {
    settle_writer(f, wait);
  } catch (const RuntimeError& e) {
    say_snapshot_failed(f, e);
    return false;
  }
  return true;
}

}  // namespace

void UnDoHozon(Form1& f) {
  if (f.UnDoMode == kUnDoLoading) return;
  try {
    take_snapshot(f);
  } catch (const RuntimeError& e) {
    say_snapshot_failed(f, e);
    return;
  }
  // Written at once (no writer in hand): written again. A write in hand says so when settled.
  if (!f.UnDoWriteInHand) f.UnDoHozonShippai = false;
  f.UnDoHenkouKaunta = f.HenkouKaunta;
}

void UnDoHozonIfChanged(Form1& f, double old_zukei_total) {
  // A snapshot whose write failed since is reported here, at the end of the next command.
  // (Its snapshot is taken again at the next command's compaction, not in this one.)
  if (f.UnDoMode != kUnDoLoading && !settle_said(f, false)) return;
  const bool changed = f.ZukeiTotal != old_zukei_total || f.MojiKazu != f.MaeMojiKazu ||
                       f.HenkouKaunta != f.UnDoHenkouKaunta;
  if (f.UnDoOpenedNow) {
    // The open's own compaction: the opened file stands for this snapshot.
    f.UnDoOpenedNow = false;
    f.UnDoHenkouKaunta = f.HenkouKaunta;
  } else if (changed) {
    UnDoHozon(f);
  }
  f.MaeMojiKazu = f.MojiKazu;
}

namespace {

// Stands in for the canvas while the drawing is emptied for a snapshot to be loaded. The
// emptying blanks every entity in the background colour and then clears the canvas: the
// blanking is never seen, the load redraws the canvas whole, and on a large drawing its
// pixels cost as much as a redraw. This surface takes the canvas's size, scale and pen, so
// that every step decides as it would on the canvas and leaves the same pen and current
// position, and draws nothing; text sizes are the canvas's own.
class BlankingCanvas final : public Surface {
 public:
  explicit BlankingCanvas(Surface& canvas) : canvas_(canvas) {
    Resize(canvas.ClientWidth(), canvas.ClientHeight());
    if (canvas.UserScale()) {
      SetScaleLeft(canvas.ScaleLeft());
      SetScaleTop(canvas.ScaleTop());
      SetScaleWidth(canvas.ScaleWidth());
      SetScaleHeight(canvas.ScaleHeight());
    } else {
      ScalePixels();
    }
    SetBackColor(canvas.BackColor());
    take_pen(canvas, *this);
  }
  // The canvas cleared, as the emptying clears it, with the pen and modes the emptying left.
  void Finish() {
    canvas_.SetAutoRedraw(true);
    canvas_.Cls();
    canvas_.Refresh();
    take_pen(*this, canvas_);
  }

  void Cls() override { current_x_ = current_y_ = 0; }
  void Refresh() override {}
  void SetPicture(const Image&) override {}
  void PSet(double x, double y, std::int32_t) override { current(x, y); }
  void Line(double, double, double x2, double y2, std::int32_t) override { current(x2, y2); }
  void Box(double, double, double x2, double y2, std::int32_t, bool) override { current(x2, y2); }
  void Circle(double cx, double cy, double, std::int32_t) override { current(cx, cy); }
  void Print(const std::string& text) override { current_y_ += TextHeight(text); }
  double TextWidth(const std::string& text) override { return canvas_.TextWidth(text); }
  double TextHeight(const std::string& text) override { return canvas_.TextHeight(text); }
  std::int32_t Point(double x, double y) const override { return canvas_.Point(x, y); }
  void LineTo(int x, int y) override { MoveTo(x, y); }
  void Polyline(const std::vector<PixelPoint>&) override {}
  void AngleArc(int cx, int cy, int radius, float start, float sweep) override {
    // The pen goes to the arc's end.
    const double a = RadiansByDegreeOf(static_cast<double>(start) + sweep, kPi);
    MoveTo(static_cast<int>(std::lround(cx + radius * std::cos(a))),
           static_cast<int>(std::lround(cy - radius * std::sin(a))));
  }
  void TextOut(int, int, const std::string&, const FontSpec&, std::int32_t) override {}
  std::vector<GlyphOutline> GlyphOutlines(const std::string& text, const FontSpec& font) override {
    return canvas_.GlyphOutlines(text, font);
  }
  Image CopyImage(int x, int y, int w, int h) const override {
    return canvas_.CopyImage(x, y, w, h);
  }
  void PaintImage(const Image&, int, int) override {}
  Image ScreenImage() const override { return canvas_.ScreenImage(); }
  Image PersistentImage() const override { return canvas_.PersistentImage(); }

 private:
  void current(double x, double y) {
    current_x_ = x;
    current_y_ = y;
  }
  // The colour, modes, pen and current position of `from` onto `to`.
  static void take_pen(Surface& from, Surface& to) {
    to.SetForeColor(from.ForeColor());
    to.SetDrawMode(from.DrawMode());
    to.SetDrawStyle(from.DrawStyle());
    to.SetDrawWidth(from.DrawWidth());
    to.SetAutoRedraw(from.AutoRedraw());
    to.SetCurrentX(from.CurrentX());
    to.SetCurrentY(from.CurrentY());
    to.SetFont(from.Font());
    to.MoveTo(from.PenX(), from.PenY());
  }

  Surface& canvas_;
};

// Empties the drawing for a snapshot to be loaded, with the blanking drawn on no canvas.
void empty_for_load(Form1& f) {
  Surface* canvas = f.picmain;
  if (canvas == nullptr) return ZenKesu(f);
  BlankingCanvas blank(*canvas);
  f.picmain = &blank;
  try {
    ZenKesu(f, BlankingSeen::No);
  } catch (...) {
    f.picmain = canvas;
    blank.Finish();
    throw;
  }
  f.picmain = canvas;
  blank.Finish();
}

}  // namespace

void UnDoYomikomi(Form1& f) {
  finish_writing_of(f, f.UnDoNo);
  RunWithValue(f.UnDoMode, kUnDoLoading, kUnDoNormal, [&] {
    empty_for_load(f);
    zukeibackcolorreset(f);
    const bool dxf = is_dxf_snapshot(f, f.UnDoNo);
    f.OpenFileMei = dxf ? f.UnDoOpenedFile : UnDoFileName(f.UnDoNo);
    FileYomikomi(f);
  });
  f.UnDoCheckedName.clear();  // the bytes stay as room for the next
  // The loaded drawing is the snapshot itself: no new snapshot for it.
  f.UnDoHenkouKaunta = f.HenkouKaunta;
}

namespace {

// The prompt after a step through the history: what happened and where in the history the
// drawing now stands (the reset before the step emptied it, and the load says nothing).
void say(Form1& f, const std::string& text) {
  if (f.Text1 != nullptr) f.Text1->SetText(text);
}
void say_step(Form1& f, const std::string& what) {
  say(f, what + "(" + std::to_string(static_cast<int>(f.UnDoNo)) + "/" +
             std::to_string(static_cast<int>(f.UnDoKazu)) + ")");
}

}  // namespace

void Optback_Click(Form1& f) {
  const ReleasedAfter released(f.Optback);
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    if (!settle_said(f, false)) return;  // a failed snapshot write is said before anything moves
    // What was drawn since the last snapshot is kept first, also after a step back: the
    // command reset's compaction takes it as the newest snapshot.
    zukeibackcolorreset(f);
    if (f.UnDoNo < 2) {
      say(f, "これより前の図形はありません");
      return;
    }
    if (!snapshot_sound(f, f.UnDoNo - 1)) return;
    f.UnDoNo = static_cast<std::uint8_t>(f.UnDoNo - 1);
    set_enabled(f.Optgo, true);
    UnDoYomikomi(f);
    say_step(f, "1つ前の図形に戻しました");
    if (f.UnDoNo == 1) set_enabled(f.Optback, false);
  });
}

void Optgo_Click(Form1& f) {
  const ReleasedAfter released(f.Optgo);
  RunUnderErrorTrap(f.ui, ErrorBox::NoTag(), [&] {
    if (!settle_said(f, false)) return;
    // As for 戻る: a drawing changed after a step back becomes the newest snapshot (and then
    // there is nothing to go forward to) instead of being replaced unkept.
    zukeibackcolorreset(f);
    if (f.UnDoNo < f.UnDoKazu) {
      if (!snapshot_sound(f, f.UnDoNo + 1)) return;
      f.UnDoNo = static_cast<std::uint8_t>(f.UnDoNo + 1);
      set_enabled(f.Optback, true);
      UnDoYomikomi(f);
      say_step(f, "1つ先の図形に進めました");
      if (f.UnDoNo < f.UnDoKazu) return;
    } else {
      say(f, "これより先の図形はありません");
    }
    set_enabled(f.Optgo, false);
  });
}

void UnDoButtonsFollow(Form1& f) {
  if (f.Optback == nullptr || f.Optback->Enabled() || f.UnDoMode != kUnDoNormal) return;
  // A drawing with no snapshot yet has nothing to go back to.
  const bool kept = f.UnDoKazu > 0 || !f.UnDoOpenedFile.empty();
  if (kept && f.HenkouKaunta != f.UnDoHenkouKaunta) f.Optback->SetEnabled(true);
}

void UnDoFilesDelete(Form1& f) {
  finish_writer_quietly(f);
  f.UnDoCheckedFile.reset();
  f.UnDoCheckedName.clear();
  for (int n = 1; n <= f.UnDoKazu; ++n) {
    std::error_code ec;
    std::filesystem::remove(UnDoFileName(n), ec);  // a file already gone is passed over
  }
  forget_opened_file(f);
}

bool UnDoDrawingEmpty(const Form1& f) {
  // Counted as the compaction counts: only entries of a state above 0 are entities. A new
  // drawing's tables keep a slot of state 0 (the bounds start at 1), which holds nothing.
  for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
    if (f.SenJoutai[i] > kJoutaiErased) return false;
  for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
    if (f.EnJoutai[i] > kJoutaiErased) return false;
  for (std::int32_t i = 1; i <= f.TenSaigo; ++i)
    if (f.TenJoutai[i] > kJoutaiErased) return false;
  for (std::int32_t i = 1; i <= f.JMojiKazu; ++i)
    if (f.JMojiTable[i].Joutai > kJoutaiErased) return false;
  for (int kind = SunpouShurui::Horizontal; kind <= SunpouShurui::Width; ++kind)
    for (int n = 1; n <= kSunpouNumberUpper; ++n)
      if (f.SunpouHyou(kind, n).Joutai == kJoutaiPlain) return false;
  for (int b = 1; b <= kLastUserBlock; ++b)
    if (f.Block3DTable[b].Joutai == Block3DJoutai::Shown) return false;
  return true;
}

void UnDoWriterWait(Form1& f) {
  if (f.UnDoWriter) f.UnDoWriter->Wait();
}

void UnDoWriterFinish(Form1& f) { settle_writer(f, true); }

void UnDoKeepOpenedFile(Form1& f, const std::string& path, bool dxf) {
  namespace fs = std::filesystem;
  forget_opened_file(f);
  std::error_code ec;
  f.UnDoOpenedSize = fs::file_size(path, ec);
  if (ec) return;
  f.UnDoOpenedTime = fs::last_write_time(path, ec);
  if (ec) return;
  f.UnDoOpenedDxf = dxf;
  f.UnDoOpenedNow = true;
  // A link costs nothing and keeps the file as read even when it is saved over later (a save
  // writes a new file and renames it into place). Across disks there is no link: the file is
  // then copied at the first change, if it is still the one read.
  const std::string slot = dxf ? dxf_snapshot_name() : UnDoFileName(1);
  fs::remove(slot, ec);
  fs::create_hard_link(path, slot, ec);
  if (!ec) {
    f.UnDoOpenedFile = slot;
    f.UnDoOpenedLinked = true;
  } else {
    f.UnDoOpenedFile = path;
  }
}

}  // namespace vn
