/*
 * Defines the Equipment row, including copies of its many list columns.
 */
#include "core/tables/GDEEquipmentData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Equipment)
