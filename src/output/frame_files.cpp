#include "output/frame_files.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>

#include "platform/system.h"

namespace vn {

namespace {

std::function<std::int64_t()>& clock_override() {
  static std::function<std::int64_t()> clock;
  return clock;
}

}  // namespace

std::string FrameFileName(std::int64_t k) {
  std::string digits = std::to_string(k);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return digits + ".bmp";
}

void SortByFrameNumber(std::vector<std::string>& names) {
  // (is a number, its digits without leading zeros, the name in lower case)
  auto key = [](const std::string& name) {
    const std::string stem = std::filesystem::path(name).stem().string();
    const bool number = !stem.empty() && std::all_of(stem.begin(), stem.end(), [](unsigned char c) {
      return c >= '0' && c <= '9';
    });
    std::string digits = number ? stem.substr(std::min(stem.find_first_not_of('0'), stem.size()))
                                : std::string();
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::make_tuple(!number, digits.size(), digits, lower);
  };
  std::stable_sort(names.begin(), names.end(),
                   [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
}

std::optional<std::filesystem::path> PlainNameInside(const std::filesystem::path& root,
                                                     const std::string& typed) {
  std::string name = typed;
  std::replace(name.begin(), name.end(), '\\', '/');
  const std::filesystem::path p(name);
  if (name.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory())
    return std::nullopt;
  bool any = false;
  for (const auto& part : p) {
    const std::string s = part.string();
    if (s.empty()) continue;  // a trailing separator
    if (s == "." || s == ".." || s.find(':') != std::string::npos) return std::nullopt;
    any = true;
  }
  if (!any) return std::nullopt;
  return root / p;
}

std::filesystem::path FramesRoot() { return sys::ProgramFolder() / "frames"; }

std::int64_t ReplayClock() {
  const auto& c = clock_override();
  return c ? c() : sys::MilliClock();
}

void SetReplayClock(std::function<std::int64_t()> clock) { clock_override() = std::move(clock); }

}  // namespace vn
