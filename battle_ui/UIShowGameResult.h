#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Animator;
class Image;
class Text;
}  // namespace platform

// The battle screen's result panel, shown when a battle is over: the next wave, this battle's gold,
// wood, jewels, stones and talent experience, win or lose, the boxes picked up; 3.5 s of game time
// later it returns to the lobby. Showing it ends champion mode.
// Template fields: "_boxList" (box images), "_goWin", "goLose" (decorations), "_winText",
// "_stageText", "_rewardText", "_goldText", "_woodText", "_oreText", "_getExp", "_stoneText", and the
// objects the panel leaves alone: "_myAni", "_killText", "deathText", "_imgBack".
class UIShowGameResult : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowGameResult>& t);

    static constexpr float kAutoPassDelay = 3.5f;

    platform::Ref<platform::Animator> _myAni;
    std::vector<platform::Ref<platform::Image>> _boxList;
    std::string _mySb;
    platform::Ref<platform::GameObject> _goWin;
    platform::Ref<platform::GameObject> goLose;
    platform::Ref<platform::Text> _winText;
    platform::Ref<platform::Text> _stageText;
    platform::Ref<platform::Text> _killText;
    platform::Ref<platform::Text> deathText;
    platform::Ref<platform::Text> _rewardText;
    platform::Ref<platform::Text> _goldText;
    platform::Ref<platform::Text> _woodText;
    platform::Ref<platform::Text> _oreText;
    platform::Ref<platform::Text> _getExp;
    platform::Ref<platform::Text> _stoneText;
    platform::Ref<platform::Image> _imgBack;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    platform::Routine AutoPassDelay();
    void drawStageLine();
    void drawRewards();
    void drawStorageCap();
    void drawBoxes();
};
