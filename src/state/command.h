// The command state: which canvas command is armed, with which options, and how far it has got.
// A button arms a command by running the command reset and then writing some of these; the
// canvas, the value boxes and the key handler read them in a fixed order of tests. Every
// variable is 0 (off) when the main window loads; the load step then sets KrickShurui to 10.
// Flags are booleans here; where the program writes -1 for "on", true stands for it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/kinds.h"

namespace vn {

// Shift held with no Shift action having taken it (ShiftFlag).
namespace ShiftFlag {
enum : std::uint8_t { Up = 0, Held = 1 };
static_assert(Up == 0 && Held == 1);
}  // namespace ShiftFlag

// The angle line started on a picked line (KakudoSenKijunFlag).
namespace KakudoSenKijunFlag {
enum : std::uint8_t { None = 0, OnPickedLine = 1 };
static_assert(None == 0 && OnPickedLine == 1);
}  // namespace KakudoSenKijunFlag

// How the curved-surface dialog said to develop: its option's index plus 1 (KyokumenTenkaiHouhou).
namespace KyokumenTenkaiHouhou {
enum : std::uint8_t { None = 0, ByArea = 1, ByTrueLength = 2 };
static_assert(None == 0 && ByArea == 1 && ByTrueLength == 2);
}  // namespace KyokumenTenkaiHouhou

// KrickShurui as the load step sets it: automatic snap (intersection, else existing point,
// else end point, else tangent).
inline constexpr std::int16_t kKrickShuruiJidou = KrickShurui::Automatic;

struct CommandState {
  // ---- armed commands (0 = none)
  std::int16_t ZukeiShurui = 0;   // figure kind 1..21
  std::int16_t KrickShurui = 0;   // snap kind: 1 intersection .. 5 point, 10 automatic
  std::int16_t SunpouShurui = 0;  // dimension kind 1..9 (9 leader text)
  std::uint8_t IdouMode = 0;      // transform 1..11
  std::uint8_t SentakMode = 0;    // 4 add, 3 remove, 5 frame for registering a part
  std::int16_t HaniSentak = 0;    // window selection: 1 inside, 2 outside
  std::int16_t KadoShurui = 0;    // corner kind 1..8
  std::uint8_t KesuShurui = 0;    // erase kind 1..7 (never cleared)
  std::int16_t KesuMode = 0;      // 1 erase armed, 2 erase-all has run
  std::int16_t GroopMode = 0;     // 1 grouping, 2 ungrouping
  std::int16_t OffsetShurui = 0;  // 1 absolute, 2 relative, 3 both sides
  std::int16_t SyuseiShurui = 0;  // edit kind 1..5
  std::int16_t SyuseiDankai = 0;  // 0 nothing picked yet, 1 first entity picked
  std::uint8_t ClipMode = 0;      // 1..5 image copy, cut, copy, paste, monochrome copy
  std::uint8_t BuhinMode = 0;     // 1 register a part, 2 call a part
  std::uint8_t MojiMode = 0;      // 1 text as outline strokes, 2 text entity
  std::uint8_t ZokuseiMode = 0;   // 1 attributes, 2 area and centroid
  // 1 arms the colour change. The NC reader also parks its back-plot colour here (65535 or
  // 65280), which needs more than 16 bits, so the variable is 32-bit.
  std::int32_t IroHenkanMode = 0;
  std::uint8_t DouituCheckMode = 0;  // same-figure check
  std::uint8_t GouseiMode = 0;       // figure composition
  bool CyusenMode = false;           // centre line
  std::uint8_t TakakukeiMode = 0;    // 2 inscribed, 1 circumscribed regular polygon
  bool polygon_centre_clicked = false;  // a centre was marked since the polygon was armed
  std::uint8_t HachinguMode = 0;     // hatching
  std::uint8_t KigouMode = 0;        // finish symbol
  std::uint8_t KouzaiShurui = 0;     // catalogue part 1..10
  bool HaikanMode = false;           // piping palette on
  std::int16_t ZuumMode = 0;         // 1 zoom waiting for its frame, 2 fitting, 10 frame drawn
  std::int16_t GomuMode = 0;         // 10 a rubber band is on the canvas
  std::int16_t KrickJoutai = 0;      // step of a multi-click figure command
  std::uint8_t PrintWakuMode = 0;    // 1 printable-area frame shown, 2 print range confirmed
  std::uint8_t NcMode = 0;           // 1 automatic, 2 manual, 3 semi-automatic, 4 batch
  std::uint8_t RittaiMode = 0;       // 1 3D mode on
  std::uint8_t NestMode = 0;         // 1 nesting on
  std::uint8_t Sakusei3DMode = 0;    // 1 solids from 2D figures, 2 from 3D points
  std::uint8_t Henshu3DKind = 0;     // 3D edit kind 1..18, 20..23
  std::uint8_t Kataban3D = 0;        // 3D type number typed

  // ---- options and modifiers of the armed command
  bool F5Flag = false;
  bool F12Flag = false;
  bool MojiCtrlFlag = false;
  bool GroopCtrlFlag = false;
  std::int16_t CtrlFlag = 0;        // -1 while the Ctrl key is held (angle snapping of bands)
  std::uint8_t KijunSenFlag = 0;    // 1 once the angle line has a reference line
  std::int32_t KakudoKijunSen = 0;  // that reference line, kept apart from the pick index
  std::int32_t TaishouEn = 0;       // the circle a tangent angle line or radial line refers to
  bool NcGyakuFlag = false;
  std::uint8_t KakudoSenKijunFlag = 0;  // 1: the angle line started on a picked line
  std::int16_t SunpouRenzokuMode = 0;   // continuous dimensioning
  std::uint8_t SunpouHenkouMode = 0;    // 10 change dimension values, 11 back to true values
  float SunpouChiBairitu = 0;           // factor applied to dimension values; 1.0 normally
  bool ZumenWakuMode = false;           // drawing frame waiting to be placed
  bool WelKigouMode = false;            // welding symbol waiting to be placed
  bool ZairyouHyouMode = false;         // bill of materials collecting tagged texts
  bool InsatuMode = false;              // a print command waits for its range
  bool TenRenketuMode = false;          // point linking
  std::uint8_t MitorizuMode = 0;        // 1 while the pictorial sketch is drawn
  bool TextMojiFocus = false;           // the text box has the focus
  std::int32_t MojiHenshuuNo = 0;       // text picked for editing, 0 none
  bool TenkaiChuu = false;              // a development figure is being generated
  std::uint8_t MoveONFlag = 0;          // recording move-rotate steps as animation frames
  std::int16_t TsukatenKazu = 0;        // passing points marked for the curve commands
  double IdouKaitenKaku = 0;            // rotation angle of the move-rotate commands
  std::int16_t WakuSentakFlag = 0;      // 2 after a window selection that marked pending
  std::int16_t KousaSenKazu = 0;        // lines crossed by the trim drag line
  std::int16_t KousaEnKazu = 0;         // circles and arcs crossed by it
  std::array<std::int32_t, 2> DouituKrickSen{};  // lines picked for the first and second figure

  // ---- held keys: set by the main window's key-down handler, read at the next click, cleared
  // by the key release (or the reset, or their reader). CtrlFlag above is the angle-step flag
  // that Ctrl sets for the segment, band and centre-line commands.
  std::uint8_t SunpouKigouCode = 0;  // letter held while placing a dimension; 1 with Ctrl (φ)
  std::uint8_t ShiftFlag = 0;        // 1 while Shift is held and no Shift action took it
  bool IdouShiftFlag = false;        // Shift in the rotate move
  bool IdouCtrlFlag = false;         // Ctrl in the rotate move, parallel copy, origin move
  bool GouseiItaatuPlus = false;     // Ctrl in figure composition: the base gains the thickness
  bool Henshu3DCtrlFlag = false;     // Ctrl in the 3D intersection
  bool MoveONEscFlag = false;        // Esc during the moving-figure playback
  bool MoveONInsertFlag = false;     // Insert during it: end keeping the picture
  std::string TextMojiHozon;         // the text F12 put aside, given back by F11
  std::int32_t MojiHaba = 0;         // width of the current text, drawing units
  double Kouho3DTenNo = 0;           // the highlighted 3D point candidate

  // ---- 3D entry state cleared by the reset
  double PatQKouhoKazu = 0;            // candidate solids of a construction with several solutions
  double PatQKouhoNo = 0;              // the highlighted candidate (block 110 + index)
  double Kouho3DTenKazu = 0;           // 3D point candidates at the last 3D click
  std::array<double, 9> Kijun3DTen{};  // 3D base point, second point, their difference
  std::int16_t KyokumenShurui = 0;     // curved-surface kind
  // How the curved-surface dialog said to develop (KyokumenTenkaiHouhou).
  std::uint8_t KyokumenTenkaiHouhou = 0;
  std::int16_t Ryouiki3DKrick1 = 0;    // click step 0, 1, 2 per pair of view regions
  std::int16_t Ryouiki3DKrick2 = 0;
  std::int16_t Ryouiki3DKrick3 = 0;

  // ---- canvas setting restored by the reset (the draw mode, draw style, current colour and
  // mouse pointer live on the canvas and in the colour state)
  std::uint8_t MojiSize = 0;  // font size of the labels, the text box and the prompt box
  // Size of the main window's font in points (the text-outline command's starting height); the
  // font dialog changes it.
  double MainFontSize = 9;
  // Name of the main window's font: the current font of the text commands (the font dialog and
  // the picking of a text change it).
  std::string MainFontName = "ＭＳ Ｐゴシック";
};

}  // namespace vn
