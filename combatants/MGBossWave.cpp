#include "combatants/MGBossWave.h"

void MGBossWave::processWaveData() {}
