#include "interaction/settings.h"

#include "state/form1.h"
#include "base/numeric.h"
#include "platform/system.h"
#include "platform/ui.h"

namespace vn {

std::string AppPathGet() { return sys::ProgramFolderText(); }

std::string GetINIValue(const std::string& key, const std::string& section,
                        const std::string& file) {
  std::string v = sys::IniGet(file, section, key, "ERROR");
  if (v.size() > 254) v.resize(254);
  return v;
}

bool SetINIValue(const std::string& value, const std::string& key, const std::string& section,
                 const std::string& file) {
  return sys::IniSet(file, section, key, value);
}

std::optional<std::uint8_t> SettingToByte(std::string_view text) {
  auto v = WholeNumber(text);
  if (!v) return std::nullopt;
  double r = RoundHalfEven(*v);
  if (!(r >= 0 && r <= 255)) return std::nullopt;
  return static_cast<std::uint8_t>(r);
}

void MadoWakuSize(Form1& f) {
  ScreenMetrics m = f.ui ? f.ui->Screen() : ScreenMetrics{};
  f.CaptionTakasa = ToInt16(static_cast<double>(m.twips_per_pixel_y) * m.caption_height);
}

std::string MainCaption(const std::string& path) {
  const std::string shown = FileMeiRyaku(path);
  return shown.empty() ? std::string(kMainCaption) : shown;
}

std::string FileMeiRyaku(const std::string& path) {
  if (path.empty()) return "";
  auto last = path.find_last_of("/\\");
  if (last == std::string::npos || last == 0) return path;
  auto prev = path.find_last_of("/\\", last - 1);
  if (prev == std::string::npos) return path;
  return path.substr(prev + 1);
}

}  // namespace vn
