/*
 * Reads a Skill row: three floats, then the IndexName text.
 */
#include "core/tables/GDESkillData.h"

#include "platform/tables/TableRow.h"

GDE_ROW_CONSTRUCTOR(Skill)
