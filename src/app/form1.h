// The main window: the aggregate of the state structs of every subsystem, so that a procedure
// reads f.PenX1, f.SenJoutai[i] or f.ZukeiShurui by the program's own names, plus the platform
// handles it needs. Only .cpp files include this header; subsystem headers forward-declare Form1.
#pragma once

#include "annotate/dimension_table.h"
#include "annotate/symbol_weld_state.h"
#include "annotate/text_state.h"
#include "app/command_state.h"
#include "app/keyboard_neighbours.h"
#include "app/main_form.h"
#include "app/main_state.h"
#include "canvas/canvas_state.h"
#include "develop/develop_state.h"
#include "edit/corner_state.h"
#include "edit/edit_state.h"
#include "files/dxf/dxf_state.h"
#include "files/file_state.h"
#include "geometry/candidate_state.h"
#include "geometry/construction.h"
#include "geometry/curve_state.h"
#include "input/typed_values.h"
#include "model/colors.h"
#include "model/mark_state.h"
#include "model/pen_state.h"
#include "model/redraw_neighbours.h"
#include "model/tables.h"
#include "model/view_state.h"
#include "outline/outline_state.h"
#include "pattern/pattern_state.h"
#include "select/pick_lists.h"
#include "select/picked_loop_state.h"
#include "select/picks_pending.h"
#include "solid/block_array.h"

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
               DisplayNeighbourState,
               PickedLoopState,
               TypedValueState,
               KeyboardNeighbourState,
               DevelopState,
               PatternState,
               CandidateCircleState,
               OutlineState,
               CornerState,
               EditState,
               CurveState,
               TextSymbolState,
               WeldSymbolBuffers {
  Form1();
  ~Form1();
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Platform handles; not owned. A test may leave them null for code that does not draw.
  Ui* ui = nullptr;
  Surface* picmain = nullptr;   // the drawing canvas
  Surface* picture2 = nullptr;  // the picture box the open dialog's preview draws into

  // The main window's controls are those of MainFormControls; the handles other parts keep for
  // the same controls point at them (see the constructor).
  using MainFormControls::Commandjibairitu;
  using MainFormControls::Optback;
  using MainFormControls::Optclear;
  using MainFormControls::Optgo;
  using MainFormControls::Text1;
  using MainFormControls::lblStatus;
};

}  // namespace vn
