// What the stores, the redraw, the picks and the files need to know about the armed command,
// asked by name so that only the commands' own modules test the kind and mode variables. Each
// question reads the state only; like form1.h, only .cpp files include this header.
#pragma once

#include "base/stored_flag.h"
#include "state/form1.h"

namespace vn {

// ---- New figures: whose colour and line type they take ----

// Lines rebuilt from existing figures (copies, corners, trims, placed parts, nests, the
// development) keep the colour and line type the command put in the pen.
inline bool NewLinesTakePenStyle(const Form1& f) {
  return f.ZukeiShurui == ZukeiShurui::Grid || f.ZukeiShurui == ZukeiShurui::LobsterBack ||
         f.ZukeiShurui == ZukeiShurui::LineJoin || f.KadoShurui > KadoShurui::None ||
         f.SyuseiShurui > SyuseiShurui::Cut || f.BuhinMode == BuhinMode::Place ||
         f.IdouMode != IdouMode::None || f.NestMode != NestMode::None ||
         f.GouseiMode != GouseiMode::None || f.TenkaiChuu || f.KigouMode == KigouMode::On ||
         f.GaikeiPrintChuu == StoredFlag::On || f.IchimaiTenkaiMode == IchimaiTenkaiMode::OwnLines ||
         f.RittaiMode == RittaiMode::StoringAxes || f.ImtoSenPrintChu == StoredFlag::On ||
         f.ClipMode == ClipMode::Paste || f.MitorizuMode == MitorizuMode::On ||
         f.KouzaiShurui == KouzaiShurui::HBeam || f.KouzaiShurui == KouzaiShurui::HexBolt ||
         f.MoveONFlag != MoveONFlag::Off || f.Henshu3DKind == Henshu3DKind::Unfold ||
         f.Henshu3DKind == Henshu3DKind::Section;
}

// The same for circles; a slightly different set of commands rebuilds circles.
inline bool NewCirclesTakePenStyle(const Form1& f) {
  return f.IdouMode != IdouMode::None || f.NestMode != NestMode::None ||
         f.GouseiMode == GouseiMode::Compose || f.KigouMode == KigouMode::On ||
         f.ClipMode == ClipMode::Paste || f.BuhinMode == BuhinMode::Place ||
         f.KouzaiShurui == KouzaiShurui::Elbow || f.KouzaiShurui == KouzaiShurui::PipeFlange ||
         f.ZukeiShurui == ZukeiShurui::Grid || f.ZukeiShurui == ZukeiShurui::LobsterBack ||
         f.ZukeiShurui == ZukeiShurui::LineJoin || f.SyuseiShurui > SyuseiShurui::Cut ||
         f.KadoShurui > KadoShurui::None || f.MoveONFlag != MoveONFlag::Off || f.TenkaiChuu;
}

// The same for points: the commands that copy points keep the pen's colour.
inline bool NewPointsTakePenColour(const Form1& f) {
  return f.IdouMode != IdouMode::None || f.NestMode != NestMode::None ||
         f.GouseiMode == GouseiMode::Compose || f.ZukeiShurui == ZukeiShurui::Grid ||
         f.Henshu3DKind == Henshu3DKind::Section || f.ClipMode == ClipMode::Paste ||
         f.BuhinMode == BuhinMode::Place;
}

// A leader's lines and arrow circles are drawn solid in the leader colour.
inline bool DrawingLeader(const Form1& f) { return f.SunpouShurui == SunpouShurui::LeaderText; }

// The frame drawn round a figure is stored as white lines of the frame type.
inline bool DrawingEnclosingFrame(const Form1& f) {
  return f.ZukeiShurui == ZukeiShurui::EncloseRectangle;
}

// ---- The rubber band and the drag previews, drawn again after a repaint ----

// The moving selection is previewed turned about the rotation centre while it follows the mouse.
inline bool DragsSelectionPreview(const Form1& f) {
  return f.IdouMode == IdouMode::MoveRotate || f.IdouMode == IdouMode::MoveRotateCopy;
}

// The same for solids moved and turned in 3D.
inline bool DragsSolidPreview(const Form1& f) { return f.Henshu3DKind == Henshu3DKind::MoveRotate; }

// Trims that cut along a line the user drags draw their band as a fence line, not a frame.
inline bool RubberBandIsFence(const Form1& f) { return SyuseiShurui::DrawsFence(f.SyuseiShurui); }

// Lines are chained one after another, each from the end of the last: the band starts at the
// last point, the last pick stays listed and a Ctrl click keeps the held line.
inline bool ChainingSegments(const Form1& f) { return f.ZukeiShurui == ZukeiShurui::Segment; }

// The window zoom's frame is on the canvas.
inline bool ZoomFrameShown(const Form1& f) { return f.ZuumMode == ZuumMode::FrameDrawn; }

// ---- What the redraw shows besides the tables ----

inline bool NcPathShown(const Form1& f) { return f.NcMode != NcMode::None; }

// The labels of the three views belong to the development sheet and to the 3D view.
inline bool ThreeViewTextsShown(const Form1& f) {
  return f.IchimaiTenkaiMode != IchimaiTenkaiMode::None || f.RittaiMode == RittaiMode::On;
}

inline bool SheetFrameShown(const Form1& f) { return f.PrintWakuMode == PrintWakuMode::SheetFrame; }
inline bool PrintRangeShown(const Form1& f) { return f.PrintWakuMode == PrintWakuMode::PrintRange; }

// The figures taken so far form a new group and are shown in the selection colour.
inline bool GroupBeingFormed(const Form1& f) { return f.GroopMode == GroopMode::Group; }

// The one-sheet development reads its bend allowance from the third y box.
inline bool BoxTakesBendAllowance(const Form1& f) {
  return f.IchimaiTenkaiMode == IchimaiTenkaiMode::On;
}

// ---- Erasing, grouping and colour changes through the selection ----

// The erase command is armed (or has just erased everything).
inline bool EraseArmed(const Form1& f) { return f.KesuMode > KesuMode::None; }

// What is picked now is erased, so it is blanked instead of shown in the selection colour.
inline bool ErasingSelection(const Form1& f) { return f.KesuMode == KesuMode::Erase; }

inline bool UngroupingSelection(const Form1& f) { return f.GroopMode == GroopMode::Ungroup; }

// A window selection marks new figures for the erase kinds, the erase and the ungrouping.
inline bool WindowMarksForErasing(const Form1& f) {
  return f.KesuShurui != kEraseNone || f.GroopMode == GroopMode::Ungroup ||
         f.KesuMode > KesuMode::None;
}

// A window selection marks figures for the transforms.
inline bool SelectingForTransform(const Form1& f) { return f.IdouMode != IdouMode::None; }

// Under the copy and the rotated copy, blanking the new set erases the selected set with it.
inline bool BlankErasesSelectedSet(const Form1& f) {
  return f.IdouMode == IdouMode::Copy || f.IdouMode == IdouMode::RotateCopy;
}

inline bool ChangingColours(const Form1& f) { return f.IroHenkanMode == IroHenkanMode::Armed; }

// The selection outside a window takes texts too unless colours are being changed (or the
// variable holds a parked back-plot colour).
inline bool OutsideWindowTakesTexts(const Form1& f) {
  return f.IroHenkanMode == IroHenkanMode::None;
}

// The stretch moves only what its frame marks: no groups, nothing shown, its own prompt kept.
inline bool StretchingSelection(const Form1& f) { return f.SyuseiShurui == SyuseiShurui::Stretch; }

// New texts cleared from the canvas are erased outright while composing or piping.
inline bool ClearedNewTextsAreErased(const Form1& f) {
  return f.GouseiMode == GouseiMode::Compose || f.HaikanMode;
}

// ---- Snapping and picking ----

// A picked point goes to the first value box (the infinite line takes its points there).
inline bool PointsGoToValueBoxes(const Form1& f) { return f.ZukeiShurui == ZukeiShurui::Line; }

// A dimension measures the picked line, so the end-point snap leaves it in the pick list.
inline bool EndPointSnapKeepsLinePicked(const Form1& f) {
  return f.SunpouShurui != SunpouShurui::None;
}

// What a tangent snap on a circle gives the armed figure.
enum class CircleSnapUse {
  None,
  TopOrBottom,       // a horizontal line touches the circle's top or bottom
  RightOrLeft,       // a vertical line touches its right or left
  AngleLine,         // an angled line holds the circle and waits for the angle
  LineThrough,       // an infinite line through the circle's tangent point
  TangentLine,       // circles and arcs pick a line to touch
  PerpendicularEnds  // the two points where the base direction touches the circle
};
inline CircleSnapUse TangentSnapUse(const Form1& f) {
  switch (f.ZukeiShurui) {
    case ZukeiShurui::Horizontal: return CircleSnapUse::TopOrBottom;
    case ZukeiShurui::Vertical: return CircleSnapUse::RightOrLeft;
    case ZukeiShurui::AngleLine: return CircleSnapUse::AngleLine;
    case ZukeiShurui::Line: return CircleSnapUse::LineThrough;
    case ZukeiShurui::Circle:
    case ZukeiShurui::Arc: return CircleSnapUse::TangentLine;
    case ZukeiShurui::Perpendicular: return CircleSnapUse::PerpendicularEnds;
    default: return CircleSnapUse::None;
  }
}

// A horizontal dimension also snaps to a circle's rightmost and leftmost points, a vertical one
// to its top and bottom.
inline bool SnapsToSideQuadrants(const Form1& f) {
  return f.SunpouShurui == SunpouShurui::Horizontal;
}
inline bool SnapsToTopBottomQuadrants(const Form1& f) {
  return f.SunpouShurui == SunpouShurui::Vertical;
}

// The point snap also takes the points of solids.
inline bool PointSnapTakesSolidPoints(const Form1& f) {
  return f.RittaiMode == RittaiMode::On || f.ZukeiShurui > ZukeiShurui::None ||
         f.KesuMode > KesuMode::None || f.SunpouShurui > SunpouShurui::None;
}

// A click on an axis line picks nothing for the corners and the range selection.
inline bool AxisLinesBlockLinePick(const Form1& f) {
  return f.SyuseiShurui <= SyuseiShurui::None &&
         (f.KadoShurui > KadoShurui::None || f.HaniSentak > HaniSentak::None);
}

// The figures registered as a part, cut or copied to the clipboard.
inline bool TakesFiguresForClipboard(const Form1& f) {
  return f.BuhinMode == BuhinMode::Register || f.ClipMode == ClipMode::Cut ||
         f.ClipMode == ClipMode::Copy;
}

// The line pick also takes the edges of solids.
inline bool LinePickTakesSolidEdges(const Form1& f) {
  return f.SunpouShurui > SunpouShurui::None || f.KesuMode > KesuMode::None ||
         f.ZukeiShurui > ZukeiShurui::None || f.OffsetShurui > OffsetShurui::None ||
         f.IroHenkanMode == IroHenkanMode::Armed || f.Henshu3DKind != Henshu3DKind::None ||
         f.Sakusei3DMode == Sakusei3DMode::FromPoints ||
         (f.RittaiMode == RittaiMode::On && TakesFiguresForClipboard(f));
}

// The 3D transforms select whole solids by frame or click: single lines and circles are not
// picked.
inline bool SelectsWholeSolids(const Form1& f) {
  return (f.Henshu3DKind >= Henshu3DKind::Move && f.Henshu3DKind <= Henshu3DKind::ScaleCopy) ||
         f.Henshu3DKind == Henshu3DKind::MoveRotate;
}

// The 3D edits from the round corner to the sketch axes work on a solid's edge.
inline bool EditsSolidEdges(const Form1& f) {
  return f.Henshu3DKind >= Henshu3DKind::RoundCorner && f.Henshu3DKind <= Henshu3DKind::SketchAxes;
}

inline bool UnfoldsSphere(const Form1& f) {
  return f.Henshu3DKind == Henshu3DKind::SphereToUnfolded;
}

// The round corner and the three-point sphere take the first line under the click, solid or not.
inline bool KeepsFirstLineCandidate(const Form1& f) {
  return f.Henshu3DKind == Henshu3DKind::RoundCorner ||
         f.Henshu3DKind == Henshu3DKind::SphereThreePoints;
}

// A solid built from 3D points picks the solids' edges as well.
inline bool BuildsSolidFromPoints(const Form1& f) {
  return f.Sakusei3DMode == Sakusei3DMode::FromPoints;
}

// The solid commands want to know whether a crossing lies on the picked segments.
inline bool CrossingFlagsWanted(const Form1& f) {
  return f.Sakusei3DMode != Sakusei3DMode::None || f.Henshu3DKind != Henshu3DKind::None;
}

// The unfold accepts a crossing a little beyond the segment's ends.
inline bool LooseCrossingOnSegment(const Form1& f) {
  return f.Henshu3DKind == Henshu3DKind::Unfold;
}

// The round corner takes each edge of a solid once.
inline bool SolidEdgesPickedOnce(const Form1& f) {
  return f.Henshu3DKind == Henshu3DKind::RoundCorner;
}

// ---- The clipboard, the parts library and the drawing files ----

// The messages after saving the figures to the clipboard file, and whether the pending texts
// leave the drawing with them.
inline bool CopyingToClipboard(const Form1& f) { return f.ClipMode == ClipMode::Copy; }
inline bool CuttingToClipboard(const Form1& f) { return f.ClipMode == ClipMode::Cut; }

// Copying to the clipboard and registering a part leave the saved figures in the drawing.
inline bool SavedFiguresStayInDrawing(const Form1& f) {
  return f.ClipMode == ClipMode::Copy || f.BuhinMode == BuhinMode::Register;
}

// The clipboard and the parts library read figures into the open drawing as one new group.
inline bool ImportsAsNewGroup(const Form1& f) {
  return f.ClipMode != ClipMode::None || f.BuhinMode != BuhinMode::None;
}

// The open dialog looks for a part file to place.
inline bool OpeningPartToPlace(const Form1& f) { return f.BuhinMode == BuhinMode::Place; }

// The dimension kind a dimension shown on trial is settled as.
inline std::int16_t TrialDimensionKind(const Form1& f) { return f.SunpouShurui; }

// ---- Loops and the parts they enclose ----

// The texts change state with the figures while grouping, checking for duplicates, composing
// or nesting.
inline bool TextsFollowStateChanges(const Form1& f) {
  return f.GroopMode == GroopMode::Group || f.DouituCheckMode != DouituCheckMode::None ||
         f.GouseiMode == GouseiMode::Compose || f.NestMode != NestMode::None;
}

// The batch NC traces only the loops inside its window.
inline bool LoopsLimitedToNcWindow(const Form1& f) { return f.NcMode == NcMode::Batch; }

// The texts inside a picked circle or loop go with it while nesting or composing (and, for a
// loop, grouping).
inline bool TextsFollowCircle(const Form1& f) {
  return f.NestMode != NestMode::None || f.GouseiMode == GouseiMode::Compose;
}
inline bool TextsFollowLoop(const Form1& f) {
  return f.GroopMode == GroopMode::Group || f.NestMode != NestMode::None ||
         f.GouseiMode == GouseiMode::Compose;
}

// Grouping, nesting and composing take a picked loop or hole as it is, without the NC path.
inline bool LoopPickSkipsNc(const Form1& f) {
  return (f.GroopMode > GroopMode::None || f.NestMode != NestMode::None) ||
         f.GouseiMode == GouseiMode::Compose;
}
inline bool HolePickSkipsNc(const Form1& f) {
  return f.GroopMode > GroopMode::None || f.NestMode != NestMode::None;
}

// The NC conversion gathers the holes for the area and centroid instead.
inline bool MeasuringAreaCentroid(const Form1& f) {
  return f.ZokuseiMode == ZokuseiMode::AreaCentroid;
}

// ---- Building and transforming figures ----

// The pattern candidates belong to the rectangle placed from typed lengths.
inline bool ShowsRectanglePatterns(const Form1& f) {
  return f.ZukeiShurui == ZukeiShurui::PlacedRectangle;
}

// A drawn ellipse gets its two axes as centre lines.
inline bool EllipseGetsAxisLines(const Form1& f) { return f.ZukeiShurui == ZukeiShurui::Ellipse; }

// The unfold takes the three-point arc's values but stores the arc itself.
inline bool StoresThreePointArc(const Form1& f) { return f.Henshu3DKind != Henshu3DKind::Unfold; }

// The move-and-turn records the figures it moves while the move is under way.
inline bool RecordsMovedFigures(const Form1& f) {
  return f.IdouMode == IdouMode::MoveRotate && f.MoveONFlag == MoveONFlag::Recording;
}

// After a parallel copy the copies become the selection, except while nesting or composing.
inline bool CopiesBecomeSelection(const Form1& f) {
  return f.NestMode == NestMode::None && f.GouseiMode != GouseiMode::Compose;
}

// The 3D edits from the round corner on keep a stored solid within the first 100 blocks.
inline bool SolidStockLimitedToHundred(const Form1& f) {
  return f.Henshu3DKind >= Henshu3DKind::RoundCorner;
}

// The same-figure check turns and moves groups without drawing them.
inline bool ShowsTransformedGroup(const Form1& f) {
  return f.DouituCheckMode == DouituCheckMode::None;
}

// ---- Dimensions and texts ----

// A dimension placed on its own, not one of a chain, carries the dimension symbol code.
inline bool DimensionsChained(const Form1& f) {
  return f.SunpouRenzokuMode != SunpouRenzokuMode::None;
}

// A clicked text is loaded into the boxes for editing, or turned into strokes.
inline bool ClickedTextOpensForEditing(const Form1& f) { return f.MojiMode == MojiMode::Text; }
inline bool ClickedTextTurnsIntoStrokes(const Form1& f) { return f.MojiMode == MojiMode::Outline; }

}  // namespace vn
