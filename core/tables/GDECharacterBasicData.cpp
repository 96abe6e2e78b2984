/*
 * Defines the CharacterBasic row's members out of line, read by column name.
 */
#include "core/tables/GDECharacterBasicData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(CharacterBasic)
