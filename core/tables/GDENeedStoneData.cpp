/*
 * Reads a NeedStone row's key and its four integer columns.
 */
#include "core/tables/GDENeedStoneData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(NeedStone)
