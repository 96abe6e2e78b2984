/*
 * Builds an AutoWave row by asking the reader for each column.
 */
#include "core/tables/GDEAutoWaveData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(AutoWave)
