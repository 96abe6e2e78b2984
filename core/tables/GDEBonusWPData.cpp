/*
 * Fills a BonusWP row's key first, then its integer columns.
 */
#include "core/tables/GDEBonusWPData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(BonusWP)
