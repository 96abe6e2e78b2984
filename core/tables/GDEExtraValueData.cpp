/*
 * Copies every ExtraValue column out of the reader's row once.
 */
#include "core/tables/GDEExtraValueData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(ExtraValue)
