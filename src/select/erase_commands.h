// The erase buttons: 消去 arms erasing by clicks and frames; the erase-kind buttons blank, among
// the entities in view, those of one kind; 全消 empties the drawing after a confirmation. Nothing
// is removed here: what is erased is blanked and left pending (flag 2), and the next command
// reset settles it away.
#pragma once

#include <cstdint>

#include "model/colors.h"
#include "state/kinds.h"

namespace vn {

struct Form1;

// The filter of an erase-kind button over the pending set (state 3): matches are blanked and
// their table's flag becomes 2, the other pending entities of the walked tables become plain
// and are redrawn. invert (色消 with Shift) takes what does not have the current colour and
// line type. Returns the number of entities taken.
std::int32_t KesuShuruiFilter(Form1& f, std::uint8_t kind, bool invert = false);

// The buttons. Each runs the command reset, marks the view, filters and settles the rest.
void Cmdirokesu_GotFocus(Form1& f, bool shift_held);  // 色消
void CmdhasenKesu_GotFocus(Form1& f);                 // 破線消
void CmdTenKesu_GotFocus(Form1& f);                   // 点消
void CmdsunpouKesu_GotFocus(Form1& f);                // 寸法消
void CmdTextkesu_GotFocus(Form1& f);                  // 文字消
void CmdPkesu_GotFocus(Form1& f);                     // ポリ消
// Erase-all: every entity, dimension, group member and solid is blanked and marked for erasing,
// the drawing loses its file name (kept while an undo snapshot is loaded; the name to open is
// put aside in FileMeiHozon) and KesuMode becomes 2, so that the next command reset empties
// the tables. Until then Esc can bring the drawing back. With the blanking unseen (a canvas that
// shows nothing of it: the drawing is loaded over it at once) the blanking of lines and circles leaves the
// state it leaves drawn (UnseenLinePrints, UnseenCirclePrints) without working out every line and
// circle.
enum class BlankingSeen : std::uint8_t { Yes, No };
void ZenKesu(Form1& f, BlankingSeen seen = BlankingSeen::Yes);

}  // namespace vn
