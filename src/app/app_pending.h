// Main-window services the file commands call; they now live in their own files and this
// header stays for the callers that include it.
#pragma once

#include <string>

#include "app/command_reset.h"
#include "app/settings.h"  // FileMeiRyaku
#include "app/value_boxes.h"
