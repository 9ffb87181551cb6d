// Services of the operating system outside the screen: the program folder, files by wildcard,
// INI files, outside processes and the millisecond clock. All of it is plain C++ (no toolkit).
// Paths and texts are UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vn::sys {

// The folder the program keeps its files in: $VORNEL_HOME when set, else the executable's folder
// when it is writable, else a per-user data folder (created when missing).
std::filesystem::path ProgramFolder();
// The same as text, ending in the path separator.
std::string ProgramFolderText();
// The first of stem1.ext, stem2.ext, ... in the folder that does not exist yet (empty when a
// million are taken).
std::filesystem::path NextFreeFile(const std::filesystem::path& folder, const std::string& stem,
                                   const std::string& extension);
// The executable's own path.
std::filesystem::path ExecutablePath();

// Matches a file name against a wildcard ('*' any run, '?' one character), ignoring case.
bool WildcardMatch(const std::string& pattern, const std::string& name);
// Names (not paths) of the regular files of a folder that match the wildcard, sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, const std::string& pattern);
// Deletes the matching files; returns how many were deleted.
int DeleteFiles(const std::filesystem::path& folder, const std::string& pattern);
bool DeleteFile(const std::filesystem::path& path);
// Copies a file over the target (written to a temporary file first, then renamed).
bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);
bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);
bool CreateFolder(const std::filesystem::path& path);

// INI files: "[section]" lines and "key=value" lines; sections and keys ignore case, blanks
// around keys and values are dropped. A missing file, section or key gives the default.
std::string IniGet(const std::filesystem::path& file, const std::string& section,
                   const std::string& key, const std::string& default_value);
// Writes one value, creating the file, section or key as needed and keeping every other line;
// the file is written to a temporary file and renamed over the old one. False on failure (the
// old file is then untouched).
bool IniSet(const std::filesystem::path& file, const std::string& section, const std::string& key,
            const std::string& value);

// An outside program run with an argument vector (no shell: every argument reaches the program
// as it is). argv[0] is the program (a path, or a name looked up on PATH).
struct ProcessResult {
  bool started = false;    // false: the program could not be started
  bool timed_out = false;  // true: it ran past the time-out and was killed
  int exit_code = -1;      // the exit status when it ended by itself
  std::string error;       // why it did not start
};
ProcessResult RunProcess(const std::vector<std::string>& argv, int timeout_ms,
                         const std::filesystem::path& working_folder = {});

// Milliseconds from a fixed point (monotonic).
std::int64_t MilliClock();

// The processors this process may run on (its affinity, so a process pinned to two cores sees
// two); at least 1.
int ProcessorsToRunOn();

// The memory this process could still take before the system runs out, in bytes: what the
// system counts as available, or less where the process's control group has a lower limit;
// 0 when the system does not say.
std::uint64_t MemoryAvailable();

}  // namespace vn::sys
