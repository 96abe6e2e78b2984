/*
 * Reads a Layer row's key and its three float columns.
 */
#include "core/tables/GDELayerData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Layer)
