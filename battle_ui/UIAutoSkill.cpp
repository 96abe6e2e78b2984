/*
 * Runs a timed purchase offer. Init prices it, slides the panel in and starts a slider tween whose
 * completion hides the panel again. OnClickBuy works the price out afresh, takes the gold, stops
 * that tween, hides the panel and grants the waves before it updates the battle screen. Both
 * methods find the tween by the id kSliderTween, so starting and stopping the countdown must keep
 * using the same one.
 */
#include "battle_ui/UIAutoSkill.h"

#include <cstdint>
#include <limits>

#include <spdlog/spdlog.h>

#include "battle_ui/UIEtcAutoSkillButton.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIShowCurrency.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/tables/GDERewardData.h"
#include "core/util/Util.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/text/NetFormat.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kSliderTween = "AutoSkillSlider";
constexpr float kShownY = -371;
constexpr float kHiddenY = -546;
constexpr float kSlideTime = 0.5f;
constexpr float kOfferSeconds = 3.5f;

// Clamps to the 64-bit limits, because signed overflow is undefined in C++. A product that
// overflows has no zero factor, so differing signs mean that the true result is negative and the
// lower limit applies.
std::int64_t saturatedProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                              : std::numeric_limits<std::int64_t>::max();
}

// A sum can overflow only when both terms have the same sign, so the sign of b alone tells which
// limit was passed.
std::int64_t saturatedSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

void UIAutoSkill::describe(platform::TypeBuilder<UIAutoSkill>& t) {
    t.field("_slider", &UIAutoSkill::_slider)
        .field("_txtGold", &UIAutoSkill::_txtGold)
        .field("_txtTitle", &UIAutoSkill::_txtTitle)
        .field("_txtDesc", &UIAutoSkill::_txtDesc)
        .field("_btnBuy", &UIAutoSkill::_btnBuy)
        .method("Init", &UIAutoSkill::Init)
        .method("OnClickBuy", &UIAutoSkill::OnClickBuy);
}

void UIAutoSkill::Awake() {
    _transform = &transform();
    if (platform::Text* title = _txtTitle.get()) title->setText(Global::getText("UI_AutoSkill_Title"));
    if (platform::Text* desc = _txtDesc.get())
        desc->setText(platform::NetFormat::Format(Global::getText("UI_AutoSkill_Desc"), AUTOSKILL_WAVE_CNT));
    if (platform::Button* buy = _btnBuy.get()) {
        // The listener holds a Ref and asks it for the component at each click instead of keeping
        // a raw pointer.
        const platform::Ref<UIAutoSkill> self = this;
        buy->onClick.AddListener([self] {
            if (UIAutoSkill* offer = self.get()) offer->OnClickBuy();
        });
    }
}

double UIAutoSkill::price() {
    // An empty table counts as zeros, so front() is never called on an empty list.
    const std::int64_t gold =
        DBLoader::extraValDts().empty() ? 0 : DBLoader::extraValDts().front().AutoSkillGold();
    std::int64_t first = 0;
    std::int64_t increase = 0;
    if (!DBLoader::rewardDts().empty()) {
        first = DBLoader::rewardDts().front().GoldFirst();
        increase = DBLoader::rewardDts().front().GoldIncrease();
    }
    // With a first reward of 100, an increase of 10 and wave 20, this is 100 + 200 = 300; an
    // AutoSkillGold of 3 then makes the price 900.
    const std::int64_t perWave = saturatedSum(first, saturatedProduct(UserData::_myWaveData.idx, increase));
    return static_cast<double>(saturatedProduct(gold, perWave));
}

void UIAutoSkill::Init() {
    // Stops a countdown left from an earlier Init; otherwise it would go on pulling the refilled
    // slider down and hide the panel too early.
    platform::Tweens::kill(kSliderTween);
    const double p = price();
    if (platform::Text* text = _txtGold.get()) {
        text->setText(platform::NetFormat::Format("{0}/{1}", Util::GetNumberByKMBT(UserData::_myRealGold),
                                                  Util::GetNumberByKMBT(p)));
        // Gold exactly equal to the price stays white, in line with the test in OnClickBuy, which
        // lets that purchase through.
        text->color = UserData::_myRealGold < p ? platform::Color{1, 0, 0, 1} : platform::Color::white();
    }
    platform::Transform* panel = _transform.get();
    if (panel) platform::Tweens::localMoveY(*panel, kShownY, kSlideTime);
    platform::Slider* slider = _slider.get();
    if (slider == nullptr) return;
    slider->setValue(1);
    const platform::Ref<platform::Slider> drained = slider;
    const platform::Ref<UIAutoSkill> self = this;
    // The duration is worked out once from the time scale at this moment: 3.5 at scale 1, 7 at
    // scale 2. A later change of scale does not alter it.
    platform::Tweens::value([drained] { return drained ? drained->value() : 0.0f; },
                            [drained](float v) {
                                if (platform::Slider* s = drained.get()) s->setValue(v);
                            },
                            0, kOfferSeconds * platform::Time::timeScale())
        ->setEase(platform::Ease::Linear)
        .setId(kSliderTween)
        .onComplete([self] {
            if (UIAutoSkill* offer = self.get()) offer->hide();
        });
}

void UIAutoSkill::hide() {
    if (platform::Transform* panel = _transform.get())
        platform::Tweens::localMoveY(*panel, kHiddenY, kSlideTime);
}

void UIAutoSkill::OnClickBuy() {
    // Priced again at the click, since the wave or the player's gold may have changed since Init
    // drew them.
    const double p = price();
    if (UserData::_myRealGold < p) return;
    // The gold is taken through the currency strip, so without one the purchase ends here, with
    // the countdown still running and nothing granted.
    UIShowCurrency* currency = GameSceneClass::_gUiCurrency.get();
    if (currency == nullptr) {
        spdlog::warn("no currency strip: the automatic-skill offer cannot be paid");
        return;
    }
    currency->UpdateGold(-p, true);
    // The countdown is stopped before the panel is hidden, so it does not run on behind a finished
    // purchase.
    platform::Tweens::kill(kSliderTween);
    hide();
    // Granted before the screen is looked up, so the waves count even when there is no battle
    // screen to show them.
    UserData::SetAutoSkill(AUTOSKILL_WAVE_CNT);
    UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
    if (screen == nullptr) return;
    if (UIEtcAutoSkillButton* button = screen->_uiEtcAutoSkill.get()) button->TurnOnAutoSkill();
    if (platform::Text* text = screen->_txtAutoSkill.get())
        text->setText(platform::NetFormat::Format("<size=17>WAVE{0}</size>", UserData::_autoSkillCnt));
}
