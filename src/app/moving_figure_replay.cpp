// The moving figure's replay: F11's start (the frame folder, the capture size and its rectangle,
// the confirmation, the offer of the video afterwards), the replay of the moving-figure table at
// its frame rate with the moving groups redrawn over a persistent background, and the capture of
// every frame as a numbered bitmap.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "base/stored_flag.h"
#include "bom/table_window.h"
#include "select/group_stores.h"
#include "edit/transform.h"
#include "model/redraw.h"
#include "model/redraw_mark_sets.h"
#include "output/frame_files.h"
#include "output/moving_figure.h"
#include "output/printing.h"
#include "platform/error_trap.h"
#include "select/groups.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kSizePrompt =
    "画像の大きさを選んで番号を打て\r(1)640x480 (2200枚まで)\r(2)800x600 (1400枚まで)\r"
    "(3)960x720 (2000枚まで)\r(4)FULL (?枚まで)";

const std::string& cell_text(const Form1& f, int col, int row) {
  return TableCellAt(f.HyouCell, col, row).Moji;
}
double cell_number(const Form1& f, int col, int row) {
  return LeadingNumber(cell_text(f, col, row));
}
bool has_entry(const Form1& f, int row) { return !cell_text(f, 1, row).empty(); }

// The row offset of the last frame that holds a recorded position: the replay ends there, not
// at the end of the table's rows, which a short recording leaves mostly empty. 0 when only the
// starting positions (or nothing) were recorded.
std::int32_t last_recorded_frame(const Form1& f) {
  for (std::int32_t r = f.HyouGyouSu; r > 10; --r)
    if (has_entry(f, r)) return (r - 1) / 10 * 10;
  return 0;
}

// The folder the frames of the name in TextMoji go to; a name that would reach outside the
// frames folder is refused with a message.
std::optional<std::filesystem::path> frame_folder(Form1& f) {
  auto folder = PlainNameInside(FramesRoot(), f.TextMoji->Text());
  if (!folder && f.ui)
    f.ui->MsgBox(
        "Bmp名前はフォルダの名前だけで入力してください（\"..\" や絶対パスは使えません）: " +
            f.TextMoji->Text(),
        kMbExclamation);
  return folder;
}

// "2.048秒" for 2,048 ms.
std::string elapsed_text(std::int64_t ms) {
  std::string frac = std::to_string(ms % 1000);
  frac.insert(0, 3 - frac.size(), '0');
  return std::to_string(ms / 1000) + "." + frac + "秒";
}

struct CaptureSize {
  float w = 0, h = 0;
};

CaptureSize size_for_answer(const Form1& f, const std::string& answer) {
  if (answer == "1") return {640, 480};
  if (answer == "2") return {800, 600};
  if (answer == "3") return {960, 720};
  return {f.PixelHaba, static_cast<float>(std::nearbyint(f.GamenHi * f.PixelHaba))};
}

}  // namespace

void UgokuZukeiBmpHozon(Form1& f, const std::filesystem::path& folder, std::int32_t n, float w,
                        float h) {
  const int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
  if (f.picmain == nullptr || iw <= 0 || ih <= 0) RaiseError(kErrInvalidArgument);
  // The canvas as shown; what lies past its edge comes out in the back colour.
  const Image shown = f.picmain->ScreenImage();
  Image frame;
  frame.width = iw;
  frame.height = ih;
  frame.pixels.assign(static_cast<size_t>(iw) * ih, f.picmain->BackColor());
  for (int y = 0; y < std::min(ih, shown.height); ++y)
    for (int x = 0; x < std::min(iw, shown.width); ++x)
      frame.pixels[static_cast<size_t>(y) * iw + x] = shown.at(x, y);
  const std::filesystem::path file = folder / FrameFileName(n / 10);
  if (f.ui == nullptr || !f.ui->SaveImageFile(frame, file.string()))
    RaiseError(kErrPathNotFound, "フレームを保存できません: " + file.string());
}

void UgokuZukeiKomaIdou(Form1& f, double angle) {
  RunUnderErrorTrap(f.ui, ErrorBox::Numbered(), [&] {
    // Insert: this frame is stored as new entities instead of only drawn.
    f.SaiseiStockFlag = f.MoveONInsertFlag ? -1 : 0;
    for (std::int32_t i = 1; i <= f.SenSaigo; ++i)
      if (f.SenJoutai[i] == f.Groopkk) IdouKaitenSen(f, i, angle, f.SenIro[i]);
    for (std::int32_t i = 1; i <= f.EnSaigo; ++i)
      if (f.EnJoutai[i] == f.Groopkk) IdouKaitenEn(f, i, angle, f.EnIro[i]);
  });
  f.SaiseiStockFlag = SaiseiStockFlag::Draw;
}

void UgokuZukeiSaisei(Form1& f, float w, float h) {
  std::optional<std::filesystem::path> folder;
  if (!f.TextMoji->Text().empty()) {
    folder = frame_folder(f);
    if (!folder) return;
  }
  RunUnderErrorTrap(f.ui, ErrorBox::Numbered(), [&] {
    if (folder) UgokuZukeiBmpHozon(f, *folder, 0, w, h);
    f.Textx2->SetText("0");
    const std::int32_t fps = static_cast<std::int32_t>(std::nearbyint(cell_number(f, 0, 0)));
    if (fps == 0) RaiseError(kErrDivisionByZero);
    const std::int64_t period = 1000 / fps;

    Surface* s = f.picmain;
    SaigaZen(f);
    if (s) s->SetAutoRedraw(true);
    f.IdouMode = IdouMode::Move;
    for (int i = 1; i <= 10; ++i) {
      if (!has_entry(f, i)) continue;
      f.Groop2000Mode = Groop2000Mode::Shown;
      f.Groopkk = static_cast<std::int32_t>(cell_number(f, 1, i)) + 9;
      GroopSentakSet(f);
      f.Groop2000Mode = Groop2000Mode::Shown;
      Groop2000Kirikae(f);
    }
    f.IdouMode = IdouMode::None;
    f.MoveONEscFlag = false;
    f.MoveONInsertFlag = false;
    if (s) s->SetAutoRedraw(false);
    const std::int64_t start = ReplayClock();
    std::int64_t last = 0;

    const std::int32_t limit = std::min(f.HyouGyouSu - 10, last_recorded_frame(f));
    for (std::int32_t o = 10; o <= limit; o += 10) {
      while (!f.MoveONEscFlag && ReplayClock() - last < period)
        if (f.ui) f.ui->DoEvents();
      last = ReplayClock();
      if (s) s->Cls();
      for (std::int32_t r = o + 1; r <= o + 10; ++r) {
        if (!has_entry(f, r)) continue;
        f.Groopkk = 2000 + static_cast<std::int32_t>(cell_number(f, 1, r)) + 9;
        f.KaitenChuusinX = cell_number(f, 4, r);
        f.KaitenChuusinY = cell_number(f, 5, r);
        f.IdouDX = cell_number(f, 2, r);
        f.IdouDY = cell_number(f, 3, r);
        f.KaitenKaku = cell_number(f, 6, r);
        UgokuZukeiKomaIdou(f, f.KaitenKaku);
        f.Textr->SetText(std::to_string(o));
      }
      if (f.MoveONInsertFlag) break;
      if (folder) UgokuZukeiBmpHozon(f, *folder, o, w, h);
      if (f.MoveONEscFlag) break;
      f.lblStatus->SetCaption(elapsed_text(ReplayClock() - start));
    }

    f.Groop2000Mode = Groop2000Mode::Blanked;
    Groop2000Kirikae(f);
    Groop2000Kakutei(f);
    f.Textx2->SetText(f.Textr->Text());
    if (f.MoveONInsertFlag) GroopKa(f, 3);
    f.MoveONEscFlag = false;
    f.MoveONInsertFlag = false;
  });
}

void FrameCaptureStart(Form1& f) {
  const TableCell& first = TableCellAt(f.HyouCell, 0, 0);
  if (f.MoveONFlag != MoveONFlag::Recording || f.HyouHyoujiChuu != StoredFlag::On || first.Moji.empty() ||
      first.HyouShurui != kHyouShuruiMoving)
    return;
  if (BoxNumber(f.Textr) != 0 && f.Textx2->Text() != f.Textr->Text()) return;
  CaptureSize size;
  const bool capture = !f.TextMoji->Text().empty();
  if (capture) {
    const auto folder = frame_folder(f);
    if (!folder) return;
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    if (ec) RaiseError(kErrPathNotFound, "フォルダを作れません: " + folder->string());
    if (!f.ui) return;
    const std::string answer = f.ui->InputBox(kSizePrompt, "画像の大きさ指定", "1");
    if (answer.empty()) return;
    size = size_for_answer(f, answer);
    InsatuWakuPrint(f, size.w, size.h);
    if (f.ui->MsgBox("画像の大きさ是でよいか。", kMbYesNo, "画像の大きさ決定") == kIdNo) {
      SaigaZen(f);
      return;
    }
  }
  f.Text1->SetText("[Esc]で終り　　[Insert]で画像残して終り");
  f.Textx->SetText(first.Moji);
  UgokuZukeiSaisei(f, size.w, size.h);
  if (capture && f.ui &&
      f.ui->MsgBox("連番bmpファイルからAVIを作成するか？", kMbYesNo, "bmpからAVIへ") == kIdYes)
    mnuBmptoAvi_Click(f);
}

}  // namespace vn
