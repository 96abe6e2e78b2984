/*
 * Reads a GemBox row: two integers and one integer list.
 */
#include "core/tables/GDEGemBoxData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(GemBox)
