#include "app/startup_rules.h"

#include "base/ascii.h"
#include "files/file_open.h"

namespace vn {

std::string CommandLineFileName(std::string_view command_line) {
  std::string out;
  for (char c : command_line) {
    if (c != '"') out += c;
  }
  return out;
}

std::string JoinCommandLine(int argc, const char* const* argv) {
  std::string out;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) out += ' ';
    out += argv[i];
  }
  return out;
}

bool IsStartupFileName(std::string_view name) {
  if (name.size() < 4 || name[name.size() - 4] != '.') return false;
  const std::string ext = LowerAscii(std::string(name.substr(name.size() - 3)));
  return ext == "iow" || ext == "dxf";
}

std::string StartupFileRefused(std::string_view name) {
  return "図面ファイル(*.iow)かDXFファイル(*.dxf)ではないので開きません: " + std::string(name);
}

namespace {

// Consumes `n` ASCII digits.
bool digits(std::string_view& s, int n) {
  if (s.size() < static_cast<std::size_t>(n)) return false;
  for (int i = 0; i < n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  s.remove_prefix(n);
  return true;
}

bool literal(std::string_view& s, std::string_view lit) {
  if (s.substr(0, lit.size()) != lit) return false;
  s.remove_prefix(lit.size());
  return true;
}

}  // namespace

bool IsDatedBackupName(std::string_view s) {
  return digits(s, 4) && literal(s, "年") && digits(s, 2) && literal(s, "月") && digits(s, 2) &&
         literal(s, "日") && digits(s, 2) && literal(s, "時") && digits(s, 2) && literal(s, "分") &&
         digits(s, 2) && literal(s, "秒") && (s == ".iow" || s == ".IOW" || s == ".Iow");
}

std::vector<std::string> DatedBackupNames(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& n : names) {
    if (IsDatedBackupName(n)) out.push_back(n);
  }
  return out;
}

std::string Greeting(int backup_count) {
  return "VORNELです。今日も頑張りましょう。バックファイル数は" + std::to_string(backup_count) +
         "です";
}

}  // namespace vn
