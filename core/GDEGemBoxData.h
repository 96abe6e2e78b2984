#pragma once

#include "core/GDERowClass.h"

// A row of the GemBox table; its columns are listed in core/GDETableList.h.
GDE_ROW_CLASS(GemBox)
