#pragma once

// The stage driver, owned by the game root: it builds the castle side when it is made and starts,
// ends and follows up every battle. So far it makes the main camera and the spawn lines; the castle
// side, the battle start and the end of a battle arrive with the units and the battle itself.
class MGStage {
public:
    // Needs the team and hero managers of the game root: it reaches them while building.
    MGStage();
    virtual ~MGStage() = default;

    // The per-frame end-of-battle follow-up. No battle can end yet, so there is nothing to follow.
    virtual void checkWinTeam();
    // Starts an endless or stage battle on the castle side.
    virtual void startWave();

    static constexpr float DEF_GEN_POS_X = 14.07f;
    static constexpr float CHANGE_SCENE_TIME = 2.0f;

    bool _bDefeatCheckDone = false;
    bool _bWinTeamDone = false;
    float _changeSceneTime = CHANGE_SCENE_TIME;
    bool _bVictory = false;
    // An interstitial advert is pending between automatic waves; the resume starts the next wave.
    bool _bAutoInstOn = false;

private:
    void loadStageData();
    void initSubStage();
};
