// The settings kept between runs in "Vurev.ini" in the program folder (the cutting machine and
// the backup counter), the program folder itself, and the short form of a path for captions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vn {

struct Form1;

inline constexpr std::string_view kSettingsFileName = "Vurev.ini";
inline constexpr std::string_view kHelpFileName = "VNHELP.hlp";

// The program folder with its trailing separator; files beside the program are this text
// followed by their name.
std::string AppPathGet();

// One value of an initialisation file, at most 254 characters; "ERROR" when the file, the
// section or the key is missing.
std::string GetINIValue(const std::string& key, const std::string& section,
                        const std::string& file);
// Writes one value (creating file, section or key); false when it could not be written.
bool SetINIValue(const std::string& value, const std::string& key, const std::string& section,
                 const std::string& file);

// A setting converted to a byte: the nearest whole number of a text that is a number as a whole,
// 0 to 255; nullopt otherwise ("ERROR", "abc", 256, -1).
std::optional<std::uint8_t> SettingToByte(std::string_view text);

// The caption height of a window in layout units (caption pixels times layout units per pixel)
// into CaptionTakasa; the catalogue dialogs size themselves with it.
void MadoWakuSize(Form1& f);

// The last two parts of a path (folder name, separator, file name); "" for "".
std::string FileMeiRyaku(const std::string& path);

// The main window's caption for the drawing file `path`: its last two parts, or the start-up
// caption while the drawing has no file (an empty caption would show the toolkit's own name).
std::string MainCaption(const std::string& path);

}  // namespace vn
