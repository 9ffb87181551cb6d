// The dimension commit and rebuild, under the name the file commands include.
#pragma once

#include "annotate/dimension_records.h"
