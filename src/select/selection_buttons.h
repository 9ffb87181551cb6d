// The small buttons that steer the selection of the armed command (画面, 囲内, 囲外, 除く, 追加,
// 線含) and the end of a selection command. None of the buttons runs the command reset: the
// armed command stays armed and only the way it selects changes.
#pragma once

#include <cstdint>

#include "base/color.h"

namespace vn {

struct Form1;

// The back colour of an active selection button.
inline constexpr std::int32_t kSentakButtonActive = kArmedButtonColour;

// The window selection over the visible area with the mark the armed command needs: selected
// (2) with a transform armed; pending (3) after an erase kind, with ungrouping or erasing armed
// (then WakuSentakFlag 2), or with the colour change armed; the solids with a 3D mode; nothing
// otherwise.
void GamenSentak(Form1& f);

// Ends a selection command: the marks no decision is pending for are dropped (when a window
// selection was armed), the selection, erase and group buttons get the button face, the
// selection modes become 0 and a pending candidate circle is committed.
void SentakButtonReset(Form1& f);


}  // namespace vn
