/*
 * Reads an InfinityReward row's key and its three integer columns.
 */
#include "core/tables/GDEInfinityRewardData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(InfinityReward)
