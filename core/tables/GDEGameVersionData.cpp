/*
 * Reads a GameVersion row, which holds nothing but texts.
 */
#include "core/tables/GDEGameVersionData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(GameVersion)
