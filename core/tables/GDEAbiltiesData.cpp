/*
 * Defines how an Abilties row is read, copied, moved and destroyed.
 */
#include "core/tables/GDEAbiltiesData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Abilties)
