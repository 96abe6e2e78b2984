/*
 * Defines construction, copying and destruction of the EtcValues row.
 */
#include "core/tables/GDEEtcValuesData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(EtcValues)
