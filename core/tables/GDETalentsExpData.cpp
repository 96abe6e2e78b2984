/*
 * Supplies the TalentsExp row's constructor by expanding the shared row macro.
 */
#include "core/tables/GDETalentsExpData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(TalentsExp)
