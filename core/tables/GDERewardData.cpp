/*
 * Reads a Reward row, whose columns include no text.
 */
#include "core/tables/GDERewardData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Reward)
