/*
 * Defines the Gem row's special members in this one source.
 */
#include "core/tables/GDEGemData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Gem)
