/*
 * Supplies the TowerGatcha row's constructor by expanding the shared row macro.
 */
#include "core/tables/GDETowerGatchaData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(TowerGatcha)
