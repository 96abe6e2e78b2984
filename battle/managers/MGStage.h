#pragma once

#include <array>

#include "battle/eTeam.h"
#include "platform/engine/Ref.h"

class CONEntity;

// The stage driver, owned by the game root: when it is made it places the main camera and the spawn
// lines and clears the stage flags; it answers the per-frame end-of-battle check and a wave start.
class MGStage {
public:
    // Needs the team and hero managers of the game root: it reaches them while building.
    MGStage();
    virtual ~MGStage() = default;

    // The per-frame end-of-battle follow-up.
    virtual void checkWinTeam();
    // Starts an endless or stage battle on the castle side.
    virtual void startWave();
    // That team's base (Team1's is the castle); nullptr when it has none or for another team.
    CONEntity* getBaseEntity(eTeam team) const;

    static constexpr float DEF_GEN_POS_X = 14.07f;
    static constexpr float CHANGE_SCENE_TIME = 2.0f;

    bool _bDefeatCheckDone = false;
    bool _bWinTeamDone = false;
    float _changeSceneTime = CHANGE_SCENE_TIME;
    bool _bVictory = false;
    // An interstitial advert is pending between automatic waves; the resume starts the next wave.
    bool _bAutoInstOn = false;
    // The base of each team, by team.
    std::array<platform::Ref<CONEntity>, 2> _baseEn;

private:
    void loadStageData();
    void initSubStage();
};
