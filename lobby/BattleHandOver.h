#pragma once

#include <optional>

#include "core/saved/StageData.h"

// The one way into a battle. The lobby's Battle button, the stage start, the endless start and the
// champion start differ only in their checks and stamina payment, done before this, and in what they
// hand over here. The lobby root is replaced by the battle screen during the call; everything after
// that reads registry slots only, so the caller's own object may already be on its way out.
class BattleHandOver {
public:
    enum class Mode {
        // The next wave of the endless ladder, from the lobby's Battle button.
        Wave,
        // A map stage: `stage` becomes the selected stage and its wave arguments go to the start.
        Stage,
        // The endless mode: the wave index is set from the endless selection first.
        Endless,
        // A champion fight: no play or advert count, the champion start instead of the wave start.
        Champion,
    };

    struct Args {
        Mode mode = Mode::Wave;
        std::optional<StageData> stage;
        int loadWave = -1;
        int stageLv = -1;
        int stageGroup = -1;
    };

    BattleHandOver() = delete;

    // False, with nothing changed, when no game root is there to start the battle in.
    static bool start(const Args& args);
    // The lobby's Battle button.
    static bool start();
};
