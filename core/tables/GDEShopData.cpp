/*
 * Defines the Shop row, read column by column from the reader.
 */
#include "core/tables/GDEShopData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Shop)
