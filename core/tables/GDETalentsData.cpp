/*
 * Supplies the Talents row's constructor by expanding the shared row macro.
 */
#include "core/tables/GDETalentsData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Talents)
