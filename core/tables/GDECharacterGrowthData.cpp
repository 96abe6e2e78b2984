/*
 * Fills a CharacterGrowth row from the reader, key before columns.
 */
#include "core/tables/GDECharacterGrowthData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(CharacterGrowth)
