// Calls that a lower layer makes into a procedure of a higher one (the redraw into the figure
// previews, the file commands into the NC programs, ...).
// A lower layer never includes a higher one's header, so the main window's constructor
// (app/form1.cpp) fills every entry with the procedure of its owner; the caller writes
// f.Up.NcPathPrint(f).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vn {

struct Block3DRecord;
struct Form1;
class Surface;
class TextBox;

struct UpperCalls {
  // select/dimension_number.h: the redraw of the model layer draws the dimensions' numbers
  void (*SunpouRePrint)(Form1& f) = nullptr;
  // app/command_reset_steps.h
  void (*CommandResetSteps)(Form1& f) = nullptr;
  // app/keyboard.h
  void (*TextMojiKrok)(Form1& f) = nullptr;
  // edit/transform.h
  void (*SentakIdouPrint)(Form1& f, double cx, double cy, double dx, double dy,
                          double angle) = nullptr;
  // geometry/candidate_circles.h
  void (*SetsuEnKouhoKettei)(Form1& f) = nullptr;
  void (*SetsuEnKouhoPrint)(Form1& f, int no) = nullptr;
  // geometry/dxf_spline.h
  void (*DxfSplineTsukaten)(Form1& f, const std::vector<double>& x, const std::vector<double>& y,
                            bool from_control_points) = nullptr;
  // edit/figure_builders.h
  void (*PaternZukeiPrint)(Form1& f, std::uint8_t n, std::uint8_t mode) = nullptr;
  // interaction/value_focus.h
  void (*TextFocusSet)(Form1& f) = nullptr;
  // nc/nc_path.h: the redraw of the model layer draws the cutting path
  void (*NcPathPrint)(Form1& f) = nullptr;
  // nc/nc_program.h
  void (*NcFileRead)(Form1& f, const std::string& text) = nullptr;
  std::string (*NcNamaeOf)(Form1& f) = nullptr;
  std::int32_t (*NcPathKazuOf)(Form1& f) = nullptr;
  std::vector<std::string> (*NcProgramBuild)(Form1& f) = nullptr;
  // output/printing.h
  void (*InsatuWaku)(Form1& f) = nullptr;
  void (*YoushiWakuPrint)(Form1& f) = nullptr;
  // solid/projection.h
  void (*Block0PreviewPrint)(Form1& f,
                             void (*line)(void* ctx, double x1, double y1, double x2, double y2,
                                          std::int32_t colour),
                             void* ctx) = nullptr;
  // solid/solid_display.h
  void (*Block3DDragPrint)(Form1& f, double cx, double cy, double dx, double dy,
                           double angle) = nullptr;
  void (*Block3DIroPrint)(Form1& f, int n, std::int32_t colour) = nullptr;
  void (*Block3DZenPrint)(Form1& f) = nullptr;
  void (*PatQKaku)(Form1& f, double no) = nullptr;
  void (*SanmenMojiPrint)(Form1& f) = nullptr;
  void (*BLOCK0DRAW)(Form1& f, std::uint8_t n) = nullptr;
  void (*Block3DMinMax)(Form1& f, int n, double& z_max, double& z_min) = nullptr;
  bool (*WireWithinSlots)(const Block3DRecord& b) = nullptr;
  void (*Iro3DHihyoujiHantei)(Form1& f, std::int32_t colour, std::int16_t& flag) = nullptr;
  // files/file_save.h
  void (*IowBackupHozon)(Form1& f) = nullptr;
  // output/moving_figure.h (the recording lives with the main window, which reaches the table
  // editor)
  void (*UgokuZukeiToroku)(Form1& f) = nullptr;
  void (*UgokuZukeiLblSet)(Form1& f) = nullptr;
};

}  // namespace vn
