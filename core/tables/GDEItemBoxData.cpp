/*
 * Builds an ItemBox row, copying each list column from the reader.
 */
#include "core/tables/GDEItemBoxData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(ItemBox)
