/*
 * An empty default update that a derived manager can override.
 */
#include "combatants/MGHero.h"

void MGHero::update() {}
