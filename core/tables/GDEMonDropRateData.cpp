/*
 * Fills a MonDropRate row, each column fetched by exact name.
 */
#include "core/tables/GDEMonDropRateData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(MonDropRate)
