/*
 * Supplies the WavePattern row's constructor by expanding the shared row macro.
 */
#include "core/tables/GDEWavePatternData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(WavePattern)
