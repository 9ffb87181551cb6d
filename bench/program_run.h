// Running a program of the build as the user would: a fresh process, its standard error caught,
// its wall time and the system's account of what it cost (CPU, pages first touched, peak size).
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vn::bench {

struct ProgramRun {
  std::string err;         // what it wrote to standard error
  double wall = 0;         // seconds from the fork to its end
  double cpu = 0;          // user and system seconds
  long minor_faults = 0;   // pages first touched
  long peak_kb = 0;        // the largest resident size
  int status = -1;         // as waitpid gives it
  double mark_at = -1;     // seconds from the fork until a line with the mark came, -1 never
};

// The program `exe` with `args`, and the environment variables `env` set in it (the rest is
// inherited). With a `mark`, the time the first whole line of standard error holding it came.
inline ProgramRun RunProgram(const std::filesystem::path& exe, const std::vector<std::string>& args,
                             const std::vector<std::pair<std::string, std::string>>& env,
                             const std::string& mark = "") {
  ProgramRun r;
  int fds[2];
  if (::pipe(fds) != 0) return r;
  std::vector<std::string> argv_text{exe.string()};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 2);
    ::close(fds[0]);
    ::close(fds[1]);
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) {
    r.err.append(buf, static_cast<std::size_t>(n));
    if (mark.empty() || r.mark_at >= 0) continue;
    const std::size_t at = r.err.find(mark);
    if (at != std::string::npos && r.err.find('\n', at) != std::string::npos)
      r.mark_at = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  ::close(fds[0]);
  rusage use{};
  if (pid > 0) ::wait4(pid, &r.status, 0, &use);
  r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.cpu = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
          static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
  r.minor_faults = use.ru_minflt;
  r.peak_kb = use.ru_maxrss;
  return r;
}

// The program of the build: bench/ and the program sit side by side in the build folder.
inline std::filesystem::path BuiltProgram() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "vornel";
}

}  // namespace vn::bench
