#pragma once

#include <string>

#include "battle_ui/eHeroBtnState.h"
#include "core/registry/ePrefabs.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector3.h"

namespace platform {
class Animator;
class Image;
class Slider;
class Text;
}  // namespace platform
class CONHero;

// A deck hero's button on the battle screen. It never acts itself: a press goes through the battle
// screen to the hero manager, which reports back through pushedHeroBtn and, at the skill's end,
// skillDone. Each state runs the routine "<State>State"; a state written from outside is taken up
// by the running routine at its next resume.
// Template fields: "_myKind", "_FrameObj", "_summonCoolObj", "_hpObj" (a slider with the child
// image "bar"), "_wpObj", "_glowObj", "_summonText", "_wpCostText", "_SkillCoolTime" (radial fill),
// "_heroImg", "_wpIcon", "_myAni" (its bool "UnOff" is on while an action is possible).
class UIHeroBtnBattle : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIHeroBtnBattle>& t);

    // A press was carried out: a summon starts the skill cool-down, a skill runs.
    void pushedHeroBtn();
    // The hero's skill has ended: its cool-down shows.
    void skillDone();
    // Starts the routine of the current state.
    void NextState();

    eHeroBtnState _myStat = eHeroBtnState::None;
    std::string _sb;
    std::string _sbImg;
    platform::Ref<CONHero> _myHero;
    ePrefabs _myKind = ePrefabs::None;
    platform::Ref<platform::GameObject> _FrameObj;
    platform::Ref<platform::GameObject> _summonCoolObj;
    platform::Ref<platform::GameObject> _hpObj;
    platform::Ref<platform::GameObject> _wpObj;
    platform::Ref<platform::GameObject> _glowObj;
    platform::Ref<platform::Text> _summonText;
    platform::Ref<platform::Text> _wpCostText;
    platform::Ref<platform::Image> _SkillCoolTime;
    platform::Ref<platform::Image> _heroImg;
    platform::Ref<platform::Image> _wpIcon;
    platform::Ref<platform::Image> _hpBarImg;
    platform::Ref<platform::Image> _glowImg;
    platform::Ref<platform::Slider> _mySlider;
    float _summonCost = 0;
    float _skillCost = 0;
    platform::Color _imgGrey;
    platform::Color _hpGreen;
    platform::Color _hpRed;
    platform::Ref<platform::Animator> _myAni;
    platform::Vector3 _myPosition;
    float _endValueScale = 0;
    float _startValueScale = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    void Update() override;

    platform::Routine NoneState();
    platform::Routine SummonCoolingState();
    platform::Routine SummonUnableState();
    platform::Routine SummonAbleState();
    platform::Routine SkillCoolingState();
    platform::Routine SkillUnableState();
    platform::Routine SkillAbleState();
    platform::Routine DuringSkillState();

    // The face: the kind's lit sprite or its "Off" sprite.
    void setFace(bool lit);
    void setCostText(float cost);
    void setCostColors(const platform::Color& text, const platform::Color& icon);
    // The frame rises and grows while an action is possible, and settles back after it.
    void raiseFrame(const char* glowSprite);
    void lowerFrame();
    static float playerWp();
};
