// A step run each time the window's events are done (after an outermost handler and what it
// queued), for controls that follow the state the events leave.
#pragma once

#include "platform/controls.h"

namespace vn {

// One step per owner; an empty handler takes the owner's away, which the owner does before it
// goes. A step's run-time error shows the run-time error box, as a queued event's does.
void SetAfterEvents(const void* owner, Handler h);

}  // namespace vn
