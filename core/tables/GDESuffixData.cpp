/*
 * Defines the Suffix row: an integer Index followed by texts.
 */
#include "core/tables/GDESuffixData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Suffix)
