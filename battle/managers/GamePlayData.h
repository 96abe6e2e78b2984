#pragma once

#include <map>

#include "battle/eTeam.h"

// The battle gauges: WP of each team, the castle's HP and the HP of the current wave boss or
// champion, for the bars of the battle screen. Main thread only.
class GamePlayData {
public:
    GamePlayData() = delete;

    static std::map<eTeam, float> _wpDic;
    static inline float _castleMaxHp = 0;
    static inline float _castleCurHp = 0;
    static inline float _bossMaxHp = 0;
    static inline float _bossCurHp = 0;

    // Both teams start with 0 WP.
    static void init();
};
