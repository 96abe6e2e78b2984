/*
 * Reads a BossBox row's key and its four integer columns.
 */
#include "core/tables/GDEBossBoxData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(BossBox)
