// The main window's own variables: the base measures of its layout, the load stage, the change
// count at the last save and the host's size hook.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vn {

// The main window's caption while no drawing file is open.
inline constexpr const char* kMainCaption = "VN308";

struct DrawingChangeState {
  std::int64_t HozonHenkouKaunta = 0;  // HenkouKaunta at the last save of the drawing
};

// How far the load step came; the shutdown writes the settings only after a complete one, so a
// start that stopped half-way never overwrites good settings with values it did not read.
enum class LoadStage : std::uint8_t { kNotRun, kStopped, kComplete };

// Within machine code 0, the 40CF model or another (NcKishu40CF).
namespace NcKishu40CF {
enum : std::uint8_t { Other = 0, Model40CF = 1 };
static_assert(Other == 0 && Model40CF == 1);
}  // namespace NcKishu40CF

struct MainFormState : DrawingChangeState {
  // Base measures of the layout, read once after the window size has been set.
  float MadoHaba = 0;              // inner width, pixels
  float MadoTakasa = 0;            // inner height, pixels
  float WakuHaba = 0;              // 11 * MadoHaba, layout units of the frames
  float WakuTakasa = 0;            // 15 * MadoTakasa
  std::int16_t CaptionTakasa = 0;  // caption height in layout units (MadoWakuSize)

  std::uint8_t NcKishu40CF = NcKishu40CF::Other;
  std::string KidouHikisu;       // the program's command line

  // Set by a host whose window learns its client size only later: called once the window has
  // its size and before the layout reads the inner size, so that it reports that size now.
  std::function<void()> MeasureClient;

  LoadStage Form1LoadStage = LoadStage::kNotRun;
  bool Closing = false;  // set once the window really closes
};

}  // namespace vn
