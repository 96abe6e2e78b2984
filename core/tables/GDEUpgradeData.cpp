/*
 * Supplies the Upgrade row's constructor by expanding the shared row macro.
 */
#include "core/tables/GDEUpgradeData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Upgrade)
