// Small rules of start-up and shutdown that need no window: the command-line file and the dated
// backups the program writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vn {

// The command line with every double quote removed.
std::string CommandLineFileName(std::string_view command_line);
// Joins argv[1..] with blanks, as the one command-line text the program reads.
std::string JoinCommandLine(int argc, const char* const* argv);
// A name the start-up opens: a drawing file (.iow) or a DXF file (.dxf), in any case.
bool IsStartupFileName(std::string_view name);
// The message for a command-line name the start-up does not open.
std::string StartupFileRefused(std::string_view name);

// A name the shutdown backup gives: four-digit year 年 month 月 day 日 hour 時 minute 分 second
// 秒 ".iow", each field two digits wide (the year four).
bool IsDatedBackupName(std::string_view file_name);
// The program's own dated backups among the names of a folder.
std::vector<std::string> DatedBackupNames(const std::vector<std::string>& names);

// The greeting written into the prompt box at start-up.
std::string Greeting(int backup_count);

}  // namespace vn
