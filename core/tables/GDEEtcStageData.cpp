/*
 * Reads an EtcStage row: whole numbers and lists of them.
 */
#include "core/tables/GDEEtcStageData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(EtcStage)
