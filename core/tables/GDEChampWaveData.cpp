/*
 * Reads a ChampWave row, whose columns use all six types.
 */
#include "core/tables/GDEChampWaveData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(ChampWave)
