/*
 * Defines the SkinShop row, whose columns are all single values.
 */
#include "core/tables/GDESkinShopData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(SkinShop)
