// The text and dimension services the main window's keys call.
#pragma once

#include "annotate/dimension_lists.h"
#include "annotate/dimension_records.h"
#include "annotate/text_entry.h"
