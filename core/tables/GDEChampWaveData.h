#pragma once

#include "core/tables/GDERowClass.h"

// A row of the ChampWave table; its columns are listed in core/tables/GDETableList.h.
GDE_ROW_CLASS(ChampWave)
