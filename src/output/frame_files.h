// The files of the moving figure's frame capture: the numbered frame names, the folders typed
// into the value boxes (kept inside their per-user folders) and the clock the replay is timed by.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vn {

// The file name of frame k: four digits while they suffice ("0007.bmp"), then all of them
// ("10000.bmp"), so that no frame writes over an earlier one.
std::string FrameFileName(std::int64_t k);

// Sorts file names into frame order: names that are a frame number and an extension ("0007.bmp",
// "10000.bmp") by their number, every other name after them by its text, ignoring case.
void SortByFrameNumber(std::vector<std::string>& names);

// `typed` joined to `root` when it is a plain relative name (one or more folder or file names,
// '\' read as '/'); nothing for an empty name, an absolute path or one with "." or "..", so that
// what was typed never reaches outside `root`.
std::optional<std::filesystem::path> PlainNameInside(const std::filesystem::path& root,
                                                     const std::string& typed);

// The per-user folder that holds the frame folders (the frames folder of the program folder).
std::filesystem::path FramesRoot();

// The millisecond clock of the replay: the system's monotonic clock unless a test set another;
// an empty function puts the system's clock back.
std::int64_t ReplayClock();
void SetReplayClock(std::function<std::int64_t()> clock);

}  // namespace vn
