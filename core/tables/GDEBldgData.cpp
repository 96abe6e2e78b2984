/*
 * Defines the Bldg row's constructors, assignments and destructor, compiled once here.
 */
#include "core/tables/GDEBldgData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Bldg)
