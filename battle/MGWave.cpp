/*
 * Gives MGWave an update with an empty body, so calling it changes nothing.
 */
#include "battle/MGWave.h"

void MGWave::update() {}
