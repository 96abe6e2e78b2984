/*
 * Reads a StringTable row: one integer, then four text columns.
 */
#include "core/tables/GDEStringTableData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(StringTable)
