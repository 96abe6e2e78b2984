/*
 * Reads an Item row: an integer Index, then five texts.
 */
#include "core/tables/GDEItemData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Item)
