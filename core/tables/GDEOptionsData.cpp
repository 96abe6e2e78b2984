/*
 * Defines the Options row's reading constructor, copies, moves and destructor.
 */
#include "core/tables/GDEOptionsData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Options)
