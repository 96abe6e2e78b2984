#include "battle/managers/MGWave.h"

void MGWave::update() {}
