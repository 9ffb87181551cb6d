#include "output/picture_display.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "base/runtime_error.h"
#include "interaction/settings.h"
#include "output/dib_file.h"
#include "output/frame_files.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

namespace fs = std::filesystem;

constexpr int kErrInvalidPicture = 481;

std::string last_three_lower(const std::string& path) {
  std::string ext = path.size() >= 3 ? path.substr(path.size() - 3) : path;
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

bool is_picture(const std::string& ext) { return ext == "jpg" || ext == "bmp"; }
bool is_video(const std::string& ext) {
  for (const char* e : {"3gp", "mp4", "avi", "mod", "mpg", "wmv"})
    if (ext == e) return true;
  return false;
}

ScreenMetrics screen_of(const Form1& f) {
  ScreenMetrics s = f.ui != nullptr ? f.ui->Screen() : ScreenMetrics{};
  s.twips_per_pixel_x = std::max(s.twips_per_pixel_x, 1);
  s.twips_per_pixel_y = std::max(s.twips_per_pixel_y, 1);
  return s;
}

}  // namespace

fs::path MediaFolder() {
  const fs::path ini = sys::ProgramFolder() / std::string(kSettingsFileName);
  const std::string set = sys::IniGet(ini, "Media", "Folder", "");
  if (!set.empty()) return fs::path(set);
  return sys::ProgramFolder() / "CG";
}

std::optional<fs::path> MediaFileOf(const std::string& typed) {
  return PlainNameInside(MediaFolder(), typed);
}

void MediaFolderPrepare(Form1& f) {
  const fs::path folder = MediaFolder();
  if (sys::FolderExists(folder)) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) RaiseError(kErrPathNotFound, "フォルダを作れません: " + folder.string());
  if (f.ui == nullptr) return;
  for (const fs::path& from : {sys::ProgramFolder() / "FNO.JPG",
                               sys::ExecutablePath().parent_path() / "FNO.JPG"}) {
    if (!sys::FileExists(from)) continue;
    Image picture;
    // A default picture that cannot be read leaves the folder without one, as a missing one does.
    if (f.ui->LoadImageFile(from.string(), picture))
      f.ui->SaveImageFile(picture, (folder / "FNO.bmp").string());
    return;
  }
}

Form5::Form5(Form1& owner) : DialogWindow(owner, "Form5") {
  form.SetCaption("画像");
  form.BorderStyle = 1;  // no maximise or minimise button
  form.BackColor = 0x000000;  // the menu-text colour
  form.KeyPreview = true;
  form.SetWindowState(2);
  Picture1 = &form.Add<PictureBox>("Picture1");
  Picture1->SetVisible(false);
  WindowsMediaPlayer1 = &form.Add<PictureBox>("WindowsMediaPlayer1");
  Image1 = &form.Add<PictureBox>("Image1");
  const ScreenMetrics s = screen_of(f);
  // The designed place of the picture, in twips.
  Image1->Move(1245 / s.twips_per_pixel_x, 1200 / s.twips_per_pixel_y, 0, 0);
  Image1->SetVisible(false);
  WindowsMediaPlayer1->SetVisible(false);
  form.KeyDown = [this](int& key, int shift) { Form_KeyDown(*this, key, shift); };
  form.Unload = [this] { Form_Unload(*this); };
}

void Form_Load(Form5& w) {
  MediaFolderPrepare(w.f);
  Ui* ui = w.f.ui;
  if (ui == nullptr) return;
  const ScreenMetrics s = screen_of(w.f);
  w.player = CreateMediaPlayer(*w.WindowsMediaPlayer1);
  if (sys::FileExists(w.file)) {
    const std::string ext = last_three_lower(w.file);
    if (is_picture(ext)) {
      if (w.player) w.player->SetUiMode("invisible");
      w.WindowsMediaPlayer1->SetVisible(false);
      Image picture;
      if (!ui->LoadImageFile(w.file, picture) || picture.empty())
        RaiseError(kErrInvalidPicture, "ピクチャが不正です。");
      // The sizes in twips, as the window lays the picture out.
      const double pic_h = static_cast<double>(picture.height) * s.twips_per_pixel_y;
      const double pic_w = static_cast<double>(picture.width) * s.twips_per_pixel_x;
      const double limit_h = std::nearbyint(0.9 * s.height * s.twips_per_pixel_y);
      const double limit_w = std::nearbyint(0.9 * s.width * s.twips_per_pixel_x);
      const float scale_v = pic_h > limit_h ? static_cast<float>(limit_h / pic_h) : 1.0f;
      const float scale_h = pic_w > limit_w ? static_cast<float>(limit_w / pic_w) : 1.0f;
      const float scale = std::min(scale_v, scale_h);
      const int width = std::max(1, static_cast<int>(std::lround(scale * pic_w / s.twips_per_pixel_x)));
      const int height = std::max(1, static_cast<int>(std::lround(scale * pic_h / s.twips_per_pixel_y)));
      w.Image1->Move(100 / s.twips_per_pixel_x, 100 / s.twips_per_pixel_y, width, height);
      w.Image1->surface().SetPicture(StretchImage(picture, width, height));
      w.Image1->SetVisible(true);
      w.form.SetCaption(w.file);
    } else if (is_video(ext)) {
      w.Image1->SetVisible(false);
      w.WindowsMediaPlayer1->Move(0, 0, 21600 / s.twips_per_pixel_x, 12150 / s.twips_per_pixel_y);
      w.WindowsMediaPlayer1->SetVisible(true);
      if (w.player) {
        w.player->SetUiMode("full");
        w.player->SetAutoStart(false);
        w.player->SetVolume(100);
        w.player->SetUrl(w.file);
        w.player->Play();
      }
    }
    return;
  }
  const fs::path fallback = MediaFolder() / "FNO.bmp";
  Image picture;
  if (sys::FileExists(fallback) && ui->LoadImageFile(fallback.string(), picture) &&
      !picture.empty()) {
    // At the picture's designed place and at its own size.
    w.Image1->Move(1245 / s.twips_per_pixel_x, 1200 / s.twips_per_pixel_y, picture.width,
                   picture.height);
    w.Image1->surface().SetPicture(picture);
    w.Image1->SetVisible(true);
  }
}

void Form_KeyDown(Form5& w, int& key_code, int) {
  if (key_code != kKeyEscape) return;
  if (w.player) w.player->Stop();
  if (w.f.ui != nullptr) w.f.ui->Hide(w.form);
}

void Form_Unload(Form5& w) {
  if (w.player) w.player->Stop();
}

void Form5ShowModal(Form1& f, const std::string& file) {
  auto w = std::make_unique<Form5>(f);
  w->file = file;
  Form_Load(*w);
  if (f.ui == nullptr) return;
  Events::RunModal([&] { f.ui->ShowModal(w->form); });
  Form_Unload(*w);
  f.ui->Unload(w->form);
}

}  // namespace vn
