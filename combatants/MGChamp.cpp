/*
 * An empty default update that a derived manager can override.
 */
#include "combatants/MGChamp.h"

void MGChamp::update() {}
