// The main window: the aggregate of the state structs of every subsystem, so that a procedure
// reads f.PenX1, f.SenJoutai[i] or f.ZukeiShurui by the program's own names, plus the platform
// handles it needs. Only .cpp files include this header; subsystem headers forward-declare Form1.
#pragma once

#include "state/block_array.h"
#include "state/candidate_circles.h"
#include "state/canvas.h"
#include "state/colours.h"
#include "state/command.h"
#include "state/construction.h"
#include "state/corner.h"
#include "state/curve.h"
#include "state/develop.h"
#include "state/dimension_table.h"
#include "state/dxf.h"
#include "state/edit.h"
#include "state/file.h"
#include "state/main_form.h"
#include "state/main_form_controls.h"
#include "state/main_window.h"
#include "state/marks.h"
#include "state/nc_conditions.h"
#include "state/nc_path.h"
#include "state/nesting.h"
#include "state/outline.h"
#include "state/outline_contour.h"
#include "state/pattern.h"
#include "state/pen.h"
#include "state/pick_lists.h"
#include "state/picked_loop.h"
#include "state/piping.h"
#include "state/point_link.h"
#include "state/table_cells.h"
#include "state/tables.h"
#include "state/text_symbol.h"
#include "state/title_block.h"
#include "state/typed_values.h"
#include "state/upper_calls.h"
#include "state/view.h"
#include "state/view_region_results.h"
#include "state/weld_symbol.h"

namespace vn {

class CommandButton;
class Surface;
class Ui;

struct Form1 : SenTable,
               EnTable,
               TenTable,
               JMojiTableState,
               ViewState,
               ColourState,
               MarkState,
               PenState,
               GeometryResults,
               ConstructionResults,
               CommandState,
               MainWindowState,
               FileReadState,
               FileCommandControls,
               DimensionState,
               PickLists,
               PointMarkers,
               GroupState,
               BlockStore,
               DxfState,
               MainFormControls,
               MainFormState,
               SnapState,
               CanvasState,
               SolidPickList,
               ViewRegionResults,
               PickedLoopState,
               TypedValueState,
               DevelopState,
               PatternState,
               CandidateCircleState,
               OutlineState,
               OutlineContourState,
               CornerState,
               EditState,
               CurveState,
               TextSymbolState,
               WeldSymbolBuffers,
               NcPathState,
               NcConditions,
               NestingState,
               NestSearchState,
               WeldDialogState,
               TitleBlockState,
               TableEditorState,
               PointLinkState,
               PipingState {
  Form1();
  ~Form1();
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Platform handles; not owned. A test may leave them null for code that does not draw.
  Ui* ui = nullptr;
  Surface* picmain = nullptr;   // the drawing canvas
  Surface* picture2 = nullptr;  // the picture box the open dialog's preview draws into

  // The procedures of higher layers that lower ones call, filled by the constructor.
  UpperCalls Up;

  // The main window's controls are those of MainFormControls; the handles other parts keep for
  // the same controls point at them (see the constructor).
  using MainFormControls::Commandjibairitu;
  using MainFormControls::lblStatus;
  using MainFormControls::Optback;
  using MainFormControls::Optclear;
  using MainFormControls::Optgo;
  using MainFormControls::Text1;
};

}  // namespace vn
