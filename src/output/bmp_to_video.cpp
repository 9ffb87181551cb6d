#include "output/bmp_to_video.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>

#include "base/numeric.h"
#include "interaction/command_reset.h"
#include "interaction/value_boxes.h"
#include "output/dib_file.h"
#include "output/frame_files.h"
#include "output/moving_figure.h"
#include "platform/captioned.h"
#include "platform/file_dialog.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr const char* kHelpLines[] = {
    "連番のbmpファイルの最初の一つを選べ",
    "",
    "圧縮プログラム　　　圧縮率　良否",
    "Microsoft Video 1   1/18   〇",
    "Divx                    1/64   ?",
    "fuffuv v211            1/4.5  〇",
    "Media Video 0        1/27   ?",
    "Cinepak Codec       1/27   〇",
};

void show_preview(fMain& w, const cDIB& dib) {
  Image picture;
  if (!dib.ToImage(picture, w.imgPreview->Width(), w.imgPreview->Height())) return;
  w.imgPreview->surface().SetPicture(std::move(picture));
  w.imgPreview->surface().Refresh();
}

// A frame the video cannot take whole in memory.
bool too_large(Ui& ui, const cDIB& dib, const std::string& path) {
  if (dib.PixelCount() <= cDIB::kMaxImagePixels) return false;
  ui.MsgBox("Bitmap is too large for a video frame (" + std::to_string(dib.Width()) + " x " +
                std::to_string(dib.Height()) + " pixels):\r\n" + path,
            kMbExclamation);
  return true;
}

void clear_preview(fMain& w) {
  w.imgPreview->surface().SetPicture(Image{});
  w.imgPreview->surface().Cls();
}

void set_status(fMain& w, const std::string& text) {
  w.lblStatus->SetCaption(text);
  if (w.f.ui != nullptr) w.f.ui->DoEvents();
}

// The compression dialog's window.
struct CodecDialog {
  Form form{"FormVideoCodec"};
  OptionButton* optMotionJpeg = nullptr;
  OptionButton* optUncompressed = nullptr;
  CommandButton* cmdOK = nullptr;
  CommandButton* cmdCancel = nullptr;
  bool confirmed = false;
};

}  // namespace

fMain::fMain(Form1& owner) : DialogWindow(owner, "fMain") {
  form.SetCaption("AVIFile Tutorial BMP to AVI");
  form.BorderStyle = 3;
  form.Move(0, 0, 560, 420);
  lstDIBList = &form.Add<ListBox>("lstDIBList");
  lstDIBList->Move(8, 8, 330, 300);
  cmdFileOpen = &AddCaptioned<CommandButton>(form, "cmdFileOpen", "最初のファイルを選べ");
  cmdFileOpen->Move(8, 316, 160, 28);
  cmdClearList = &AddCaptioned<CommandButton>(form, "cmdClearList", "リスト消去");
  cmdClearList->Move(176, 316, 160, 28);
  cmdClearList->SetEnabled(false);
  cmdWriteAVI = &AddCaptioned<CommandButton>(form, "cmdWriteAVI", "Write AVI...");
  cmdWriteAVI->Move(8, 352, 160, 28);
  cmdWriteAVI->SetEnabled(false);
  lblfps = &AddCaptioned<Label>(form, "lblfps", "フレーム数/秒 (1 - 30):");
  lblfps->Move(346, 220, 150, 20);
  txtFPS = &form.Add<TextBox>("txtFPS");
  txtFPS->SetText("8");
  txtFPS->InputMethodOff = true;
  txtFPS->Move(500, 218, 44, 24);
  imgPreview = &form.Add<PictureBox>("imgPreview");
  imgPreview->SetBorderStyle(1);
  imgPreview->Move(346, 8, 200, 200);
  lblStatus = &form.Add<Label>("lblStatus");
  lblStatus->Move(176, 356, 370, 20);
  cmdFileOpen->Click = [this] { cmdFileOpen_Click(*this); };
  cmdClearList->Click = [this] { cmdClearList_Click(*this); };
  cmdWriteAVI->Click = [this] { cmdWriteAVI_Click(*this); };
}

void Form_Load(fMain& w) {
  w.lstDIBList->Clear();
  for (const char* line : kHelpLines) w.lstDIBList->AddItem(line);
}

int FramesPerSecond(const std::string& text) {
  const double v = std::nearbyint(LeadingNumber(text));
  if (!(v >= 1)) return 1;  // also NaN
  if (v > 30) return 30;
  return static_cast<int>(v);
}

namespace {

// A control of the codec dialog with its caption, where it goes.
template <class T>
T& placed(Form& form, const char* name, const char* caption, int left, int top, int width,
          int height = 24) {
  T& c = AddCaptioned<T>(form, name, caption);
  c.Move(left, top, width, height);
  return c;
}

// A file dialog of the window: its title and filter, started in the folder chosen last.
void set_up_dialog(cFileDlg& dialog, const fMain& w, const char* title, const char* filter) {
  dialog.DlgTitle = title;
  dialog.Filter = filter;
  if (!w.last_folder.empty()) dialog.InitDirectory = w.last_folder;
}

}  // namespace

void cmdFileOpen_Click(fMain& w) {
  Ui* ui = w.f.ui;
  if (ui == nullptr) return;
  cFileDlg dialog(*ui);
  set_up_dialog(dialog, w, "Choose BMP file to add to video stream",
                "BMP Files|*.bmp:DIB Files|*.dib");
  // Without a folder chosen before, the dialog starts where the frame folders are.
  if (w.last_folder.empty() && sys::FolderExists(FramesRoot()))
    dialog.InitDirectory = FramesRoot().string();
  w.lstDIBList->Clear();
  std::string chosen, title;
  if (!dialog.ShowOpenDlg(chosen, title)) return;
  const std::filesystem::path folder = std::filesystem::path(chosen).parent_path();
  // The next choice starts where this one ended.
  w.last_folder = folder.string();
  // Whichever file was chosen (a .dib too), the folder's bitmaps are the frames.
  std::vector<std::string> names = sys::ListFiles(folder, "*.bmp");
  SortByFrameNumber(names);
  cDIB dib;
  for (const std::string& name : names) {
    const std::string path = (folder / name).string();
    if (!dib.CreateFromFile(ui, path)) continue;
    if (!w.first_accepted) {
      w.first_accepted = true;
      w.first_width = dib.Width();
      w.first_height = dib.Height();
      w.first_bit_count = dib.BitCount();
      show_preview(w, dib);
    } else if (dib.Width() != w.first_width || dib.Height() != w.first_height ||
               dib.BitCount() != w.first_bit_count) {
      ui->MsgBox("Chosen bitmap file is a different format!", kMbInformation);
      break;
    }
    w.lstDIBList->AddItem(path);
    w.cmdClearList->SetEnabled(true);
    w.cmdWriteAVI->SetEnabled(true);
  }
}

void cmdClearList_Click(fMain& w) {
  w.lstDIBList->Clear();
  clear_preview(w);
  w.first_accepted = false;
  w.first_width = w.first_height = w.first_bit_count = 0;
  w.cmdClearList->SetEnabled(false);
  w.cmdWriteAVI->SetEnabled(false);
}

std::optional<VideoCodec> ChooseVideoCodec(Ui& ui) {
  CodecDialog d;
  d.form.SetCaption("ビデオの圧縮");
  d.form.BorderStyle = 3;
  d.form.StartUpPosition = 2;
  d.form.Move(0, 0, 300, 150);
  d.optMotionJpeg =
      &placed<OptionButton>(d.form, "optMotionJpeg", "Motion JPEG (圧縮)", 16, 12, 260);
  d.optUncompressed =
      &placed<OptionButton>(d.form, "optUncompressed", "非圧縮 (フレームそのまま)", 16, 42, 260);
  d.cmdOK = &placed<CommandButton>(d.form, "cmdOK", "OK", 100, 80, 80, 28);
  d.cmdCancel = &placed<CommandButton>(d.form, "cmdCancel", "キャンセル", 190, 80, 90, 28);
  d.optMotionJpeg->SetValue(true);
  d.cmdOK->Click = [&] {
    d.confirmed = true;
    ui.Hide(d.form);
  };
  d.cmdCancel->Click = [&] { ui.Hide(d.form); };
  ShowModalThenUnload(ui, d.form);
  if (!d.confirmed) return std::nullopt;
  return d.optUncompressed->Value() ? VideoCodec::Uncompressed : VideoCodec::MotionJpeg;
}

void cmdWriteAVI_Click(fMain& w) {
  Ui* ui = w.f.ui;
  if (ui == nullptr) return;
  cFileDlg dialog(*ui);
  dialog.DefaultExt = "avi";
  set_up_dialog(dialog, w, "Choose a filename to save AVI to...", "AVI Files|*.avi");
  std::string chosen = "MyAVI.avi", title;
  if (!dialog.ShowSaveDlg(chosen, title)) return;
  const std::filesystem::path target = chosen;

  auto cannot_load = [&] {
    ui->MsgBox("Could not load first bitmap file in list!", kMbExclamation);
  };
  cDIB dib;
  if (w.lstDIBList->ListCount() == 0 || !w.first_accepted) {
    return cannot_load();
  }
  w.lstDIBList->SetListIndex(0);
  Image frame;
  if (!dib.CreateFromFile(nullptr, w.lstDIBList->List(0))) {
    return cannot_load();
  }
  if (too_large(*ui, dib, w.lstDIBList->List(0))) return;
  if (!dib.ToImage(frame)) {
    return cannot_load();
  }
  VideoFormat format;
  format.width = frame.width;
  format.height = frame.height;
  format.frames_per_second = FramesPerSecond(w.txtFPS->Text());
  const std::optional<VideoCodec> codec = ChooseVideoCodec(*ui);
  if (!codec) return;  // nothing was written, so nothing is left behind
  format.codec = *codec;

  std::string error;
  std::unique_ptr<VideoWriter> video = OpenVideoWriter(target, format, error);
  if (!video) {
    ui->MsgBox("There was an error writing the file.\r\n" + error, kMbInformation);
    return;
  }
  const int count = w.lstDIBList->ListCount();
  for (int i = 0; i < count; ++i) {
    w.lstDIBList->SetListIndex(i);
    const std::string& path = w.lstDIBList->List(i);
    // A frame that no longer loads ends the writing: a video with another frame's picture in
    // its place would pass for a good one. The reader has shown why.
    if (!dib.CreateFromFile(ui, path)) {
      set_status(w, "Frame number " + std::to_string(i) + " could not be loaded");
      return;  // the writer removes its temporary file
    }
    if (too_large(*ui, dib, path)) {
      set_status(w, "Frame number " + std::to_string(i) + " could not be loaded");
      return;
    }
    if (!dib.ToImage(frame)) {
      ui->MsgBox("File is not a supported bitmap format:\r\n" + path, kMbInformation);
      set_status(w, "Frame number " + std::to_string(i) + " could not be loaded");
      return;
    }
    if (!video->WriteFrame(frame)) {
      ui->MsgBox("There was an error writing the file.\r\n" + video->Error(), kMbInformation);
      set_status(w, "Frame number " + std::to_string(i) + " could not be saved");
      return;
    }
    show_preview(w, dib);
    set_status(w, "Frame number " + std::to_string(i) + " saved");
  }
  if (!video->Finish()) {
    ui->MsgBox("There was an error writing the file.\r\n" + video->Error(), kMbInformation);
    return;
  }
  set_status(w, "終了!");
}

void mnuBmptoAvi_Click(Form1& f) {
  if (f.Optclear != nullptr) f.form.SetFocus(*f.Optclear);
  zukeibackcolorreset(f);
  Text1Kakudai(f);
  if (f.ui == nullptr) return;
  auto w = std::make_unique<fMain>(f);
  Form_Load(*w);
  ShowModalThenUnload(*f.ui, w->form);
}

}  // namespace vn
