// Names for the values of the command's mode and kind variables. Each variable keeps its stored
// integer (the command state, the files and the undo snapshots hold the number), so every name
// lives in a namespace called after the variable and is an unscoped enumerator of the variable's
// own integer type: `f.ZukeiShurui == ZukeiShurui::Flange` compares without a cast.
#pragma once

#include <cstdint>

#include "state/dialect.h"  // the machine predicates, the rows' shorthand

namespace vn {

// The figure command armed by the figure buttons and the figure menu.
namespace ZukeiShurui {
enum : std::int16_t {
  None = 0,
  Horizontal = 1,  // horizontal line
  Vertical = 2,    // vertical line
  AngleLine = 3,   // line at an angle from the horizontal
  Line = 4,        // infinite line through two points
  Circle = 5,
  Segment = 6,
  Arc = 7,
  Ellipse = 8,
  Point = 9,
  PointDivide = 10,  // equal division points on a line or circle
  Parallel = 11,
  Perpendicular = 12,
  Rectangle = 13,
  Slot = 14,              // slotted hole about its centre
  Spline = 15,            // curve through clicked points
  Flange = 16,            // holes on a pitch circle
  Grid = 17,              // copy of the selection on a grid
  EncloseRectangle = 18,  // enclose a figure in a rectangle
  PlacedRectangle = 19,   // rectangle of typed lengths placed at a clicked origin
  LobsterBack = 20,       // lobster-back pipe bend
  LineJoin = 21,
};
}  // namespace ZukeiShurui

// The dimension kind; the dimension records keep the same numbers.
namespace SunpouShurui {
enum : std::int16_t {
  None = 0,
  Horizontal = 1,
  Vertical = 2,
  Parallel = 3,
  ArcLength = 4,
  Angle = 5,
  Diameter = 6,
  Radius = 7,
  Width = 8,
  LeaderText = 9,
};
}  // namespace SunpouShurui

// The corner and groove commands.
namespace KadoShurui {
enum : std::int16_t {
  None = 0,
  Corner = 1,
  Round = 2,
  Chamfer = 3,
  Notch = 4,
  LapCorner = 5,
  SquareGroove = 6,
  VGroove = 7,
  UGroove = 8,
};
inline constexpr bool IsGroove(int kind) { return kind >= SquareGroove && kind <= UGroove; }
}  // namespace KadoShurui

namespace NestMode {
enum : std::uint8_t {
  None = 0,
  On = 1,
  OnSheet = 2,  // nesting under way on a sheet frame
};
}  // namespace NestMode

// Which side an offset is stored on.
namespace OffsetShurui {
enum : std::int16_t { None = 0, Absolute = 1, Relative = 2, BothSides = 3 };
}  // namespace OffsetShurui

// The erase-kind buttons (KesuShurui); only the select-visible command reads it.
enum EraseKind : std::uint8_t {
  kEraseNone = 0,  // no erase kind chosen yet
  kEraseColour = 1,
  kEraseCircle = 2,
  kEraseDashed = 3,
  kErasePoints = 4,
  kEraseDimensions = 5,
  kEraseTexts = 6,
  kErasePoly = 7,
};

// What an entry of a traced loop is (an empty entry is 0).
inline constexpr std::uint8_t kLoopEmpty = 0;
inline constexpr std::uint8_t kLoopLine = 1;
inline constexpr std::uint8_t kLoopArc = 2;

// The trim commands.
namespace SyuseiShurui {
enum : std::int16_t {
  None = 0,
  BreakAtCrossing = 1,
  Cut = 2,
  LineLength = 3,
  PartialDelete = 4,
  Stretch = 5,
};
// The trims that draw a fence line with the middle button (the others draw a frame).
inline constexpr bool DrawsFence(int kind) {
  return kind == BreakAtCrossing || kind == LineLength || kind == PartialDelete;
}
}  // namespace SyuseiShurui

// The transforms: moves 1..4, copies 5..8 in the same order.
namespace IdouMode {
enum : std::uint8_t {
  None = 0,
  Move = 1,
  RotateMove = 2,
  MirrorMove = 3,
  ScaleMove = 4,
  Copy = 5,
  RotateCopy = 6,  // also the grid copy
  MirrorCopy = 7,
  ScaleCopy = 8,
  MoveRotate = 9,
  MoveRotateCopy = 10,
  MoveOrigin = 11,
};
}  // namespace IdouMode

// The figure clipboard and the framed image copies of the edit menu.
namespace ClipMode {
enum : std::uint8_t {
  None = 0,
  ImageCopy = 1,
  Cut = 2,
  Copy = 3,
  Paste = 4,
  MonochromeImageCopy = 5,
};
}  // namespace ClipMode

// The 3D edit commands: 1..18 of the 3D option buttons, 20..23 of the 3D menu.
namespace Henshu3DKind {
enum : std::uint8_t {
  None = 0,
  Move = 1,
  Copy = 2,
  RotateMove = 3,
  RotateCopy = 4,
  MirrorMove = 5,
  MirrorCopy = 6,
  ScaleMove = 7,
  ScaleCopy = 8,
  RoundCorner = 9,
  Hole = 10,
  Thickness = 11,
  Modify = 12,
  Join = 13,
  Unfold = 14,
  View = 15,
  Section = 16,
  MoveRotate = 17,
  SphereThreePoints = 18,
  Cut = 20,
  SketchAxes = 21,
  Attributes = 22,
  SphereToUnfolded = 23,
};
}  // namespace Henshu3DKind

// Canvas clicks go to the 3D commands while on; 2 only while the axis lines are stored.
namespace RittaiMode {
enum : std::uint8_t { Off = 0, On = 1, StoringAxes = 2 };
static_assert(Off == 0 && On == 1 && StoringAxes == 2);
// The window-selection buttons take the 3D selection in any mode from On to this one.
inline constexpr std::uint8_t LastWindowSelecting = 8;
inline constexpr bool SelectsWindowIn3D(int mode) {
  return mode >= On && mode <= LastWindowSelecting;
}
}  // namespace RittaiMode

// The 3D type number typed into the x box of the 3D build commands. Building from 2D figures
// takes 1 to 4; building from 3D points 3 to 15; 12 is the curved surface of the 3D menu.
namespace Kataban3D {
enum : std::uint8_t {
  None = 0,
  Plate = 1,        // from figures: a flat plate from a loop
  PipeSection = 2,  // from figures: a pipe along a loop
  Point = 3,        // a 3D point (from figures: from two views)
  Line = 4,         // a 3D line
  Polygon = 5,
  Sphere = 6,
  Elbow = 7,
  ConnectingPipe = 8,
  Spline = 9,
  Screw = 10,  // the flight between two pipes
  Distance = 11,
  CurvedSurface = 12,
  Idle13 = 13,  // accepted by the x box, does nothing
  Revolution = 14,
  SphereCutByPipe = 15,
};
static_assert(Plate == 1 && PipeSection == 2 && Point == 3 && Line == 4 && Polygon == 5 &&
              Sphere == 6 && Elbow == 7 && ConnectingPipe == 8 && Spline == 9 && Screw == 10 &&
              Distance == 11 && CurvedSurface == 12 && Idle13 == 13 && Revolution == 14 &&
              SphereCutByPipe == 15);
}  // namespace Kataban3D

// The recording of the move-rotate steps as animation frames; 2 while a recorded step is
// taken back and shown again.
namespace MoveONFlag {
enum : std::uint8_t { Off = 0, Recording = 1, SteppingBack = 2 };
static_assert(Off == 0 && Recording == 1 && SteppingBack == 2);
}  // namespace MoveONFlag

// The angle step of the bands while the Ctrl key is held.
namespace CtrlFlag {
enum : std::int16_t { Up = 0, Held = -1 };
static_assert(Up == 0 && Held == -1);
}  // namespace CtrlFlag

// 1 once the angle line has its reference line (KijunSenFlag).
namespace KijunSenFlag {
enum : std::uint8_t { None = 0, Picked = 1 };
static_assert(None == 0 && Picked == 1);
}  // namespace KijunSenFlag

// 2 after a window selection that marked the framed entities pending (WakuSentakFlag).
namespace WakuSentakFlag {
enum : std::int16_t { None = 0, MarkedPending = 2 };
static_assert(None == 0 && MarkedPending == 2);
}  // namespace WakuSentakFlag

// The window selection: what the frame takes.
namespace HaniSentak {
enum : std::int16_t { None = 0, Inside = 1, Outside = 2 };
static_assert(None == 0 && Inside == 1 && Outside == 2);
}  // namespace HaniSentak

// The step of a multi-click figure command: 1 once a marker holds its first point.
namespace KrickJoutai {
enum : std::int16_t { Waiting = 0, PointHeld = 1 };
static_assert(Waiting == 0 && PointHeld == 1);
}  // namespace KrickJoutai

namespace MojiMode {
enum : std::uint8_t { None = 0, Outline = 1, Text = 2 };
}  // namespace MojiMode

namespace GouseiMode {
enum : std::uint8_t { None = 0, Compose = 1 };
}  // namespace GouseiMode

// The parts library.
namespace BuhinMode {
enum : std::uint8_t { None = 0, Register = 1, Place = 2 };
}  // namespace BuhinMode

// The rubber band: 5 once its start is taken on a press, 10 while it is shown.
namespace GomuMode {
enum : std::int16_t { None = 0, Started = 5, Shown = 10 };
}  // namespace GomuMode

// What a pick does to the selection.
namespace SentakMode {
enum : std::uint8_t { None = 0, Remove = 3, Add = 4, PartFrame = 5 };
}  // namespace SentakMode

namespace KesuMode {
enum : std::int16_t { None = 0, Erase = 1, EraseAllDone = 2 };
}  // namespace KesuMode

// The window zoom.
namespace ZuumMode {
enum : std::int16_t { None = 0, Armed = 1, Fitting = 2, FrameDrawn = 10 };
}  // namespace ZuumMode

namespace GroopMode {
enum : std::int16_t { None = 0, Group = 1, Ungroup = 2 };
}  // namespace GroopMode

namespace ZokuseiMode {
enum : std::uint8_t { None = 0, Attributes = 1, AreaCentroid = 2 };
}  // namespace ZokuseiMode

// The one-sheet development: 2 while it draws its own guide lines.
namespace IchimaiTenkaiMode {
enum : std::uint8_t { None = 0, On = 1, OwnLines = 2 };
}  // namespace IchimaiTenkaiMode

namespace NcMode {
enum : std::uint8_t { None = 0, Automatic = 1, Manual = 2, SemiAutomatic = 3, Batch = 4 };
}  // namespace NcMode

// Continuous dimensioning: 2 once the first dimension of the chain is placed.
namespace SunpouRenzokuMode {
enum : std::int16_t { None = 0, On = 1, Chained = 2 };
}  // namespace SunpouRenzokuMode

// The same-figure check: 2 once the duplicates are marked.
namespace DouituCheckMode {
enum : std::uint8_t { None = 0, Armed = 1, Marked = 2 };
}  // namespace DouituCheckMode

namespace SunpouHenkouMode {
enum : std::uint8_t { None = 0, ChangeValue = 10, TrueValue = 11 };
}  // namespace SunpouHenkouMode

// Solids built from 2D figures or from 3D points.
namespace Sakusei3DMode {
enum : std::uint8_t { None = 0, FromFigures = 1, FromPoints = 2 };
}  // namespace Sakusei3DMode

// The window selection also takes what meets the frame while 5.
namespace FukumMode {
enum : std::int16_t { Off = 0, Touching = 5 };
}  // namespace FukumMode

// The catalogue part to place.
namespace KouzaiShurui {
enum : std::uint8_t {
  None = 0,
  EqualAngle = 1,
  UnequalAngle = 2,
  Channel = 3,
  Pipe = 4,
  HBeam = 5,
  IBeam = 6,
  Rail = 7,
  Elbow = 8,
  HexBolt = 9,
  PipeFlange = 10,
};
}  // namespace KouzaiShurui

// The regular polygon about a circle.
namespace TakakukeiMode {
enum : std::uint8_t { None = 0, Circumscribed = 1, Inscribed = 2 };
}  // namespace TakakukeiMode

namespace PrintWakuMode {
enum : std::uint8_t { None = 0, SheetFrame = 1, PrintRange = 2 };
}  // namespace PrintWakuMode

// How a left click becomes a point.
namespace KrickShurui {
enum : std::int16_t {
  Intersection = 1,
  EndPoint = 2,
  MidPoint = 3,
  Tangent = 4,
  Point = 5,
  Automatic = 10,  // intersection, else point, else end point, else tangent
};
}  // namespace KrickShurui

// The marks of the selected (2000 + g) and new (3000 + g) group members: 1 shown, 2 blanked.
namespace Groop2000Mode {
enum : std::uint8_t { None = 0, Shown = 1, Blanked = 2 };
}  // namespace Groop2000Mode
namespace Groop3000Mode {
enum : std::int16_t { None = 0, Shown = 1, Blanked = 2 };
}  // namespace Groop3000Mode

// The colour change: armed by its button. (The NC reader parks its back-plot colour in the same
// variable.)
namespace IroHenkanMode {
enum : std::int32_t { None = 0, Armed = 1 };
}  // namespace IroHenkanMode

// Hatching, the finish symbol and the pictorial sketch: 1 while armed.
namespace HachinguMode {
enum : std::uint8_t { None = 0, On = 1 };
}  // namespace HachinguMode
namespace KigouMode {
enum : std::uint8_t { None = 0, On = 1 };
}  // namespace KigouMode
namespace MitorizuMode {
enum : std::uint8_t { None = 0, On = 1 };
}  // namespace MitorizuMode

// How far a trim command has come.
namespace SyuseiDankai {
enum : std::int16_t { NothingPicked = 0, FirstPicked = 1 };
}  // namespace SyuseiDankai

// The erase-on-clear switches of the pick lists: Erase when the next clear erases the listed
// lines, circles and points. The line and circle switches are stored as doubles, so their names
// are doubles too.
namespace SenKesuMode {
inline constexpr double Keep = 0;
inline constexpr double Erase = 1;
}  // namespace SenKesuMode
namespace EnKesuMode {
inline constexpr double Keep = 0;
inline constexpr double Erase = 1;
}  // namespace EnKesuMode
namespace TenKesuMode {
enum : std::uint8_t { Keep = 0, Erase = 1 };
}  // namespace TenKesuMode

// -1 while the curve commands store a spline read from a DXF file through the DXF stores.
namespace DxfStockMode {
enum : std::int16_t { None = 0, Reading = -1 };
}  // namespace DxfStockMode

// The cutting machine (the machine menu's choice, kept in the settings file as its number). What
// each code stands for is its row in state/dialect.h.
namespace NcKishu {
enum : std::uint8_t {
  MitsubishiHvp = 0,  // Mitsubishi HVP35CX, and the 40CF counter-clockwise
  Mitsubishi = 1,
  Shibuya = 2,                 // Shibuya SPL3530C, counter-clockwise
  KomatsuSub = 3,              // Komatsu TFP3051 counter-clockwise, with sub-program
  KomatsuNoSub = 4,            // Komatsu TFP3051 counter-clockwise, without
  MitsubishiHv2Clockwise = 5,  // Mitsubishi HV2-R
  ShibuyaClockwise = 6,
  KomatsuClockwiseSub = 7,
  KomatsuClockwiseNoSub = 8,
  MitsubishiHvpClockwise = 9,
};
static_assert(MitsubishiHvp == 0 && Mitsubishi == 1 && Shibuya == 2 && KomatsuSub == 3 &&
              KomatsuNoSub == 4 && MitsubishiHv2Clockwise == 5 && ShibuyaClockwise == 6 &&
              KomatsuClockwiseSub == 7 && KomatsuClockwiseNoSub == 8 &&
              MitsubishiHvpClockwise == 9);
}  // namespace NcKishu

}  // namespace vn
