/*
 * Builds a Stage row from the reader in column declaration order.
 */
#include "core/tables/GDEStageData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Stage)
