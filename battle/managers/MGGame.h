#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/HookToken.h"
#include "platform/engine/TypeBuilder.h"

class MGTeam;
class MGStage;
class MGWave;
class MGHero;
class MGChamp;
class MGBossWave;
class MGUCCollider2D;

// The game root of the battle engine (template "Prefabs/Game/GameManager"), made when the lobby is
// entered and living as long as the main scene. It creates the battle managers in a fixed order,
// ticks them in a fixed order every frame, flushes the overlap registry after every frame and saves
// the player's state when the application loses focus, is paused or quits.
class MGGame : public platform::Component {
public:
    static void describe(platform::TypeBuilder<MGGame>& t);

    MGGame();
    ~MGGame() override;

    std::unique_ptr<MGTeam> _gTeamManager;
    std::unique_ptr<MGStage> _gStageManager;
    std::unique_ptr<MGWave> _gWaveManager;
    std::unique_ptr<MGHero> _gHeroManager;
    std::unique_ptr<MGChamp> _gChampManager;
    std::unique_ptr<MGBossWave> _gBossWaveManager;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void onPause();
    void onResume();
    void flushColManager();
    void releaseColManager();

    // Held only here and in GameSceneClass::_gColManager.
    std::unique_ptr<MGUCCollider2D> colManager_;
    platform::HookToken flushHook_;
};
