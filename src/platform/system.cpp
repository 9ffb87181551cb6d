#include "platform/system.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "base/ascii.h"
#include "base/utf8.h"

extern char** environ;

namespace vn::sys {

namespace fs = std::filesystem;

// ------------------------------------------------------------------ program folder

fs::path ExecutablePath() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : p;
}

fs::path ProgramFolder() {
  if (const char* home = std::getenv("VORNEL_HOME"); home && *home) return fs::path(home);
  fs::path exe = ExecutablePath();
  if (!exe.empty()) {
    fs::path dir = exe.parent_path();
    if (::access(dir.c_str(), W_OK) == 0) return dir;
  }
  fs::path base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) base = x;
  else if (const char* h = std::getenv("HOME"); h && *h) base = fs::path(h) / ".local" / "share";
  else base = fs::temp_directory_path();
  fs::path dir = base / "vornel";
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir;
}

std::string ProgramFolderText() {
  std::string s = ProgramFolder().string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

// ------------------------------------------------------------------ files

namespace {

// Splits UTF-8 text into characters, ASCII letters folded to lower case.
std::vector<std::string> folded_chars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const size_t n = DecodeUtf8(s, i).length;
    std::string ch = s.substr(i, n);
    if (n == 1) ch[0] = LowerAscii(ch[0]);
    out.push_back(ch);
    i += n;
  }
  return out;
}

}  // namespace

bool WildcardMatch(const std::string& pattern, const std::string& name) {
  auto p = folded_chars(pattern);
  auto n = folded_chars(name);
  // "*.*" matches every name, as the file services take it.
  if (p.size() == 3 && p[0] == "*" && p[1] == "." && p[2] == "*") return true;
  size_t pi = 0, ni = 0, star = std::string::npos, mark = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == "?" || p[pi] == n[ni])) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == "*") {
      star = pi++;
      mark = ni;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == "*") ++pi;
  return pi == p.size();
}

std::vector<std::string> ListFiles(const fs::path& folder, const std::string& pattern) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string name = it->path().filename().string();
    if (WildcardMatch(pattern, name)) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

int DeleteFiles(const fs::path& folder, const std::string& pattern) {
  int n = 0;
  for (auto& name : ListFiles(folder, pattern))
    if (DeleteFile(folder / name)) ++n;
  return n;
}

bool DeleteFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  return fs::remove(path, ec);
}

namespace {

fs::path temp_beside(const fs::path& target) {
  std::random_device rd;
  std::string name = ".";
  name += target.filename().string();
  name += ".tmp";
  name += std::to_string(rd() % 1000000);
  return target.parent_path() / name;
}

// Writes bytes to a temporary file beside the target, then renames it over the target.
bool write_replacing(const fs::path& target, const std::string& bytes) {
  fs::path tmp = temp_beside(target);
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, target, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

bool read_all(const fs::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  bytes = ss.str();
  return true;
}

}  // namespace

bool CopyFile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) return false;
  std::string bytes;
  if (!read_all(from, bytes)) return false;
  return write_replacing(to, bytes);
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FolderExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool CreateFolder(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

// ------------------------------------------------------------------ INI files

namespace {

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

struct IniLines {
  std::vector<std::string> lines;
  bool crlf = true;
};

IniLines split_lines(const std::string& bytes) {
  IniLines r;
  r.crlf = bytes.empty() || bytes.find("\r\n") != std::string::npos;
  std::string cur;
  for (char c : bytes) {
    if (c == '\n') {
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      r.lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) {
    if (cur.back() == '\r') cur.pop_back();
    r.lines.push_back(cur);
  }
  return r;
}

// The section a line opens, when it is a section line.
bool section_of(const std::string& line, std::string& name) {
  std::string t = trim(line);
  if (t.size() < 2 || t[0] != '[') return false;
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  name = trim(t.substr(1, close - 1));
  return true;
}

// The key and value of a "key=value" line (comments and other lines give false).
bool key_of(const std::string& line, std::string& key, std::string& value) {
  std::string t = trim(line);
  if (t.empty() || t[0] == ';' || t[0] == '#') return false;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  key = trim(t.substr(0, eq));
  value = trim(t.substr(eq + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return !key.empty();
}

}  // namespace

std::string IniGet(const fs::path& file, const std::string& section, const std::string& key,
                   const std::string& default_value) {
  std::string bytes;
  if (!read_all(file, bytes)) return default_value;
  bool in_section = false;
  for (auto& line : split_lines(bytes).lines) {
    std::string name, k, v;
    if (section_of(line, name)) {
      in_section = EqualIgnoringAsciiCase(name, trim(section));
    } else if (in_section && key_of(line, k, v) && EqualIgnoringAsciiCase(k, trim(key))) {
      return v;
    }
  }
  return default_value;
}

bool IniSet(const fs::path& file, const std::string& section, const std::string& key,
            const std::string& value) {
  std::string bytes;
  bool exists = FileExists(file);
  if (exists && !read_all(file, bytes)) return false;
  IniLines ini = split_lines(bytes);
  auto& lines = ini.lines;
  const std::string sec = trim(section), wanted = trim(key);
  // Find the section, and in it the key or the last non-blank line.
  long sec_line = -1, key_line = -1, last_line = -1;
  bool in_section = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string name, k, v;
    if (section_of(lines[i], name)) {
      if (in_section) break;
      in_section = EqualIgnoringAsciiCase(name, sec);
      if (in_section) sec_line = last_line = static_cast<long>(i);
      continue;
    }
    if (!in_section) continue;
    if (!trim(lines[i]).empty()) last_line = static_cast<long>(i);
    if (key_of(lines[i], k, v) && EqualIgnoringAsciiCase(k, wanted)) {
      key_line = static_cast<long>(i);
      break;
    }
  }
  if (key_line >= 0) {
    std::string k, v;
    key_of(lines[static_cast<size_t>(key_line)], k, v);
    lines[static_cast<size_t>(key_line)] = k + "=" + value;
  } else if (sec_line >= 0) {
    lines.insert(lines.begin() + last_line + 1, wanted + "=" + value);
  } else {
    lines.push_back("[" + sec + "]");
    lines.push_back(wanted + "=" + value);
  }
  const char* eol = ini.crlf ? "\r\n" : "\n";
  std::string out;
  for (auto& l : lines) {
    out += l;
    out += eol;
  }
  return write_replacing(file, out);
}

// ------------------------------------------------------------------ processes

ProcessResult RunProcess(const std::vector<std::string>& argv, int timeout_ms,
                         const fs::path& working_folder) {
  ProcessResult r;
  if (argv.empty() || argv[0].empty()) {
    r.error = "no program given";
    return r;
  }
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!working_folder.empty())
    posix_spawn_file_actions_addchdir_np(&actions, working_folder.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // Its own process group, so that a time-out also ends whatever the program started.
  posix_spawnattr_setpgroup(&attr, 0);
  short flags = POSIX_SPAWN_SETPGROUP;
  posix_spawnattr_setflags(&attr, flags);

  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    r.error = std::strerror(rc);
    return r;
  }
  r.started = true;

  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  int status = 0;
  for (;;) {
    pid_t w = ::waitpid(pid, &status, WNOHANG);
    if (w == pid) break;
    if (w < 0 && errno != EINTR) {
      r.error = std::strerror(errno);
      return r;
    }
    if (timeout_ms >= 0 && std::chrono::steady_clock::now() >= deadline) {
      ::kill(-pid, SIGKILL);
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      r.timed_out = true;
      return r;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) r.exit_code = 128 + WTERMSIG(status);
  return r;
}

std::int64_t MilliClock() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

// A number from the first line of `file` that begins with `key`, times `unit`; 0 when none.
std::uint64_t number_after(const char* file, const std::string& key, std::uint64_t unit) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, key.size(), key) != 0) continue;
    const unsigned long long v = std::strtoull(line.c_str() + key.size(), nullptr, 10);
    return static_cast<std::uint64_t>(v) * unit;
  }
  return 0;
}

}  // namespace

std::uint64_t MemoryAvailable() {
  std::uint64_t available = number_after("/proc/meminfo", "MemAvailable:", 1024);
  // A control group's limit ("max" reads as no number: no limit).
  const std::uint64_t limit = number_after("/sys/fs/cgroup/memory.max", "", 1);
  const std::uint64_t used = number_after("/sys/fs/cgroup/memory.current", "", 1);
  if (limit > 0) {
    const std::uint64_t left = limit > used ? limit - used : 0;
    if (available == 0 || left < available) available = left;
  }
  return available;
}

int ProcessorsToRunOn() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

fs::path NextFreeFile(const fs::path& folder, const std::string& stem,
                      const std::string& extension) {
  for (long long n = 1;; ++n) {
    fs::path p = folder / (stem + std::to_string(n) + extension);
    std::error_code ec;
    // A name whose state cannot be read is passed over too: it may be a file.
    if (fs::symlink_status(p, ec).type() == fs::file_type::not_found) return p;
    if (n >= 1000000) return {};  // a folder of a million such files offers none
  }
}

}  // namespace vn::sys
