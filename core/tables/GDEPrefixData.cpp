/*
 * Builds a Prefix row: key, numbers, texts, then two lists.
 */
#include "core/tables/GDEPrefixData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Prefix)
