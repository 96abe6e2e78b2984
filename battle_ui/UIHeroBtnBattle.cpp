/*
 * Runs a hero button as a state machine in which _myStat links the parts. One routine per state
 * sets up the look, loops a frame at a time while _myStat still names its state, then tidies up
 * and calls NextState, which starts the routine for whatever _myStat holds by then. Update,
 * pushedHeroBtn and skillDone change the state just by writing _myStat, not by starting a routine.
 * The cycle opens at SkillCooling, and a hero found dead sends the button to SummonCooling.
 */
#include "battle_ui/UIHeroBtnBattle.h"

#include <cmath>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "battle_ui/SpriteLookup.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/heroes/MGHero.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/tables/GDECharacterGrowthData.h"
#include "platform/anim/Animator.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/text/NetFormat.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using State = eHeroBtnState;

constexpr float kFrameTime = 0.1f;
constexpr float kFrameRise = 20;
constexpr float kRedAtOrBelow = 0.35f;
constexpr platform::Color kWpIconBlue = platform::Color::fromBytes(63, 215, 255);

MGHero* heroManager() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gHeroManager.get() : nullptr;
}

void logState(ePrefabs kind, const char* what, State state) {
    // The enum names are looked up only while recording, so these calls cost little otherwise.
    if (platform::EventLog::recording())
        platform::EventLog::record("button", "{} {} {}", EnumName(kind), what, EnumName(state));
}

}  // namespace

// NextState starts routines by text, so each routine name here must be the eHeroBtnState member
// name plus "State": SkillAble needs "SkillAbleState".
void UIHeroBtnBattle::describe(platform::TypeBuilder<UIHeroBtnBattle>& t) {
    t.field("_myKind", &UIHeroBtnBattle::_myKind)
        .field("_FrameObj", &UIHeroBtnBattle::_FrameObj)
        .field("_summonCoolObj", &UIHeroBtnBattle::_summonCoolObj)
        .field("_hpObj", &UIHeroBtnBattle::_hpObj)
        .field("_wpObj", &UIHeroBtnBattle::_wpObj)
        .field("_glowObj", &UIHeroBtnBattle::_glowObj)
        .field("_summonText", &UIHeroBtnBattle::_summonText)
        .field("_wpCostText", &UIHeroBtnBattle::_wpCostText)
        .field("_SkillCoolTime", &UIHeroBtnBattle::_SkillCoolTime)
        .field("_heroImg", &UIHeroBtnBattle::_heroImg)
        .field("_wpIcon", &UIHeroBtnBattle::_wpIcon)
        .field("_myAni", &UIHeroBtnBattle::_myAni)
        .method("pushedHeroBtn", &UIHeroBtnBattle::pushedHeroBtn)
        .method("skillDone", &UIHeroBtnBattle::skillDone)
        .routine("NoneState", &UIHeroBtnBattle::NoneState)
        .routine("SummonCoolingState", &UIHeroBtnBattle::SummonCoolingState)
        .routine("SummonUnableState", &UIHeroBtnBattle::SummonUnableState)
        .routine("SummonAbleState", &UIHeroBtnBattle::SummonAbleState)
        .routine("SkillCoolingState", &UIHeroBtnBattle::SkillCoolingState)
        .routine("SkillUnableState", &UIHeroBtnBattle::SkillUnableState)
        .routine("SkillAbleState", &UIHeroBtnBattle::SkillAbleState)
        .routine("DuringSkillState", &UIHeroBtnBattle::DuringSkillState);
}

void UIHeroBtnBattle::Awake() {
    _sb.reserve(24);
    _sbImg.reserve(24);
    if (platform::GameObject* hp = _hpObj.get()) {
        _mySlider = hp->GetComponent<platform::Slider>();
        if (platform::Transform* bar = hp->transform().Find("bar"))
            _hpBarImg = bar->gameObject().GetComponent<platform::Image>();
    }
    if (platform::GameObject* glow = _glowObj.get()) {
        _glowImg = glow->GetComponent<platform::Image>();
        // Sliced drawing keeps the sprite's borders unstretched, whichever glow raiseFrame puts
        // in.
        if (platform::Image* image = _glowImg.get()) image->type = platform::Image::Type::Sliced;
    }
    _imgGrey = platform::Color::fromBytes(182, 182, 182);
    _hpGreen = platform::Color::fromBytes(79, 255, 27);
    _hpRed = platform::Color::fromBytes(189, 29, 29);
    if (!_myAni) _myAni = GetComponent<platform::Animator>();
    if (platform::Animator* animator = _myAni.get()) animator->SetBool("UnOff", false);
    // The frame's resting place, taken before a tween has moved it; raiseFrame measures its rise
    // from here.
    if (platform::GameObject* frame = _FrameObj.get()) _myPosition = frame->transform().localPosition();
    _endValueScale = 1.1f;
    _startValueScale = 0.9f;
}

void UIHeroBtnBattle::Start() {
    _myStat = State::None;
    NextState();
}

void UIHeroBtnBattle::Update() {
    // SummonAbleState has no WP test of its own; this line takes the offer back when the player's
    // WP falls, say to 3 against a cost of 5.
    if (_myStat == State::SummonAble)
        _myStat = playerWp() <= _summonCost ? State::SummonUnable : State::SummonAble;
    MGHero* heroes = heroManager();
    const CONHero* hero = heroes ? heroes->getHero(_myKind, eTeam::Team1) : nullptr;
    if (hero == nullptr) return;
    // Death overrides whatever state the button is in, a running skill included. The early return
    // leaves the HP bar at its last value.
    if (hero->getStatus() == eCharacterStatus::Death) {
        _myStat = State::SummonCooling;
        return;
    }
    platform::Slider* slider = _mySlider.get();
    if (slider == nullptr) return;
    const float rate = heroes->getHeroHpRate(_myKind, eTeam::Team1);
    slider->setValue(rate);
    // The limit itself counts as low: a rate of 0.35 gives red, 0.36 green.
    if (platform::Image* bar = _hpBarImg.get()) bar->color = rate <= kRedAtOrBelow ? _hpRed : _hpGreen;
}

// Only the two able states react; a report that arrives in another state is logged and changes
// nothing.
void UIHeroBtnBattle::pushedHeroBtn() {
    if (_myStat == State::SummonAble) {
        _myStat = State::SkillCooling;
    } else if (_myStat == State::SkillAble) {
        _myStat = State::DuringSkill;
    }
    logState(_myKind, "pushed", _myStat);
}

void UIHeroBtnBattle::skillDone() {
    // The test matters when the hero dies during its skill: the state is then SummonCooling, and a
    // late report must not overwrite it.
    if (_myStat == State::DuringSkill) _myStat = State::SkillCooling;
    logState(_myKind, "skillDone", _myStat);
}

// Each state routine calls this as its last act, which keeps a single routine running. A call from
// elsewhere while one still loops would start a second beside it.
void UIHeroBtnBattle::NextState() {
    // The name is formed in a kept buffer: no allocation once it has held the longest name.
    _sb.assign(memberName(_myStat));
    _sb.append("State");
    logState(_myKind, "enters", _myStat);
    StartCoroutine(std::string_view(_sb));
}

// A team without an entry counts as having 0 WP.
float UIHeroBtnBattle::playerWp() {
    const auto found = GamePlayData::_wpDic.find(eTeam::Team1);
    return found == GamePlayData::_wpDic.end() ? 0.0f : found->second;
}

// The sprite name is the kind's member name, with "Off" added for the unlit face. A name that
// findSprite does not know keeps the current face.
void UIHeroBtnBattle::setFace(bool lit) {
    platform::Image* face = _heroImg.get();
    if (face == nullptr) return;
    _sbImg.assign(memberName(_myKind));
    if (!lit) _sbImg.append("Off");
    if (const platform::Sprite* sprite = findSprite(_sbImg)) face->sprite = *sprite;
}

void UIHeroBtnBattle::setCostText(float cost) {
    if (platform::Text* text = _wpCostText.get()) text->setText(platform::NetFormat::Format("{0}", cost));
}

void UIHeroBtnBattle::setCostColors(const platform::Color& text, const platform::Color& icon) {
    if (platform::Text* cost = _wpCostText.get()) cost->color = text;
    if (platform::Image* wp = _wpIcon.get()) wp->color = icon;
}

// Move and scale run side by side for 0.1 seconds: a frame resting at y 0 goes to 20 while its
// scale goes to 1.1.
void UIHeroBtnBattle::raiseFrame(const char* glowSprite) {
    if (platform::Animator* animator = _myAni.get()) animator->SetBool("UnOff", true);
    if (platform::Image* glow = _glowImg.get(); glow != nullptr) {
        _sbImg.assign(glowSprite);
        if (const platform::Sprite* sprite = findSprite(_sbImg)) glow->sprite = *sprite;
    }
    if (platform::GameObject* frame = _FrameObj.get()) {
        platform::Tweens::localMoveY(frame->transform(), _myPosition.y + kFrameRise, kFrameTime)
            ->setEase(platform::Ease::Flash);
        platform::Tweens::scale(frame->transform(), _endValueScale, kFrameTime)
            ->setEase(platform::Ease::Flash);
    }
}

// Both able routines call this after their loop, so the frame comes down whether a press, a lost
// chance or the hero's death ended the state. The scale settles at 0.9, not at 1.
void UIHeroBtnBattle::lowerFrame() {
    if (platform::GameObject* frame = _FrameObj.get()) {
        platform::Tweens::localMoveY(frame->transform(), 0, kFrameTime)->setEase(platform::Ease::Flash);
        platform::Tweens::scale(frame->transform(), _startValueScale, kFrameTime)
            ->setEase(platform::Ease::Flash);
    }
    if (platform::Animator* animator = _myAni.get()) animator->SetBool("UnOff", false);
}

platform::Routine UIHeroBtnBattle::NoneState() {
    // UIRootGame writes _myKind after it has instantiated the button; waiting a frame lets that
    // happen before the kind is looked up.
    co_await platform::NextFrame{};
    const auto row = Global::_charGrowthDtDic.find(_myKind);
    // A kind without a growth row gets a summon cost of 0.
    _summonCost = row != Global::_charGrowthDtDic.end() && row->second ? row->second->SummonCost() : 0.0f;
    while (_myStat == State::None) {
        // The state is written first and the wait follows, so Update has a chance to send a dead
        // hero's button to SummonCooling before NextState picks the routine.
        _myStat = State::SkillCooling;
        co_await platform::NextFrame{};
    }
    NextState();
}

platform::Routine UIHeroBtnBattle::SummonCoolingState() {
    setFace(false);
    setCostText(_summonCost);
    setCostColors(_imgGrey, _imgGrey);
    while (_myStat == State::SummonCooling) {
        MGHero* heroes = heroManager();
        const float coolTime = heroes ? heroes->getHeroSummonCoolTime(_myKind, eTeam::Team1) : 0.0f;
        // Rounding up makes any time above 0 count: 0.2 becomes 1 and shows the cover, 0 does not.
        // A cool-down that is already over therefore does not flash it.
        if (std::ceil(coolTime) >= 1) {
            if (platform::GameObject* cool = _summonCoolObj.get()) cool->SetActive(true);
        }
        // Without a hero manager the time reads 0, so WP alone decides. At a cost of 5, having 7
        // WP leads to SummonAble and 3 to SummonUnable.
        if (coolTime <= 0) _myStat = playerWp() >= _summonCost ? State::SummonAble : State::SummonUnable;
        co_await platform::NextFrame{};
    }
    if (platform::GameObject* cool = _summonCoolObj.get()) cool->SetActive(false);
    NextState();
}

platform::Routine UIHeroBtnBattle::SummonUnableState() {
    setFace(false);
    setCostColors(_imgGrey, _imgGrey);
    while (_myStat == State::SummonUnable) {
        // The summon cool-down is already over in this state, so WP is the one thing it waits for.
        if (playerWp() >= _summonCost) _myStat = State::SummonAble;
        co_await platform::NextFrame{};
    }
    NextState();
}

platform::Routine UIHeroBtnBattle::SummonAbleState() {
    setCostColors(platform::Color::white(), kWpIconBlue);
    raiseFrame("roundbox_dashed");
    while (_myStat == State::SummonAble) co_await platform::NextFrame{};
    lowerFrame();
    NextState();
}

platform::Routine UIHeroBtnBattle::SkillCoolingState() {
    setFace(false);
    if (platform::Image* cool = _SkillCoolTime.get()) cool->gameObject().SetActive(true);
    MGHero* heroes = heroManager();
    // Looked up afresh on each entry, since a summon may have put another hero object in place of
    // the one held. If there is none, _skillCost keeps its earlier value.
    _myHero = heroes ? heroes->getHero(_myKind, eTeam::Team1) : nullptr;
    if (CONHero* hero = _myHero.get()) _skillCost = hero->getSkillWp();
    setCostText(_skillCost);
    while (_myStat == State::SkillCooling) {
        heroes = heroManager();
        // The fill is only a picture of the cool-down; ableToUseSkill decides when the state ends.
        if (platform::Image* cool = _SkillCoolTime.get())
            cool->setFillAmount(heroes ? heroes->getHeroSkillCoolRate(_myKind, eTeam::Team1) : 0.0f);
        // If the entry lookup found no hero, it is repeated each frame, because without one this
        // state cannot turn into SkillAble.
        if (!_myHero && heroes) _myHero = heroes->getHero(_myKind, eTeam::Team1);
        if (CONHero* hero = _myHero.get(); hero && hero->ableToUseSkill()) _myStat = State::SkillAble;
        co_await platform::NextFrame{};
    }
    if (platform::Image* cool = _SkillCoolTime.get()) cool->gameObject().SetActive(false);
    NextState();
}

// Entered from SkillAble when the hero can no longer use its skill. It returns there directly,
// without the cool-down picture, and relies on the _myHero that SkillCoolingState stored.
platform::Routine UIHeroBtnBattle::SkillUnableState() {
    setFace(false);
    while (_myStat == State::SkillUnable) {
        if (CONHero* hero = _myHero.get(); hero && hero->ableToUseSkill()) _myStat = State::SkillAble;
        co_await platform::NextFrame{};
    }
    NextState();
}

platform::Routine UIHeroBtnBattle::SkillAbleState() {
    setFace(true);
    raiseFrame("rect_glow");
    while (_myStat == State::SkillAble) {
        // A missing hero keeps the state; the offer is withdrawn only by a hero that answers no.
        if (CONHero* hero = _myHero.get(); hero && !hero->ableToUseSkill()) _myStat = State::SkillUnable;
        co_await platform::NextFrame{};
    }
    lowerFrame();
    NextState();
}

// There is no time limit: the loop waits for skillDone, or for Update to find the hero dead.
platform::Routine UIHeroBtnBattle::DuringSkillState() {
    while (_myStat == State::DuringSkill) co_await platform::NextFrame{};
    NextState();
}
