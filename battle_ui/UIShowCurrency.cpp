/*
 * Shows the player's gold, wood, jewels and enhance stones and passes changes to them on to
 * UserMoney. The Update methods for money draw nothing themselves: UserMoney makes the change and
 * reports it, and the hook connected in Awake leads to redraw, which reads the new balance from
 * UserData. Awake must therefore run before OnEnable asks for the first drawing. IconScale and
 * UpdateMyProfile stand outside this path and act on the widgets directly.
 */
#include "battle_ui/UIShowCurrency.h"

#include <cmath>

#include <fmt/format.h>

#include "core/registry/GameSceneClass.h"
#include "core/saved/UserData.h"
#include "core/util/Util.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/tween/Tweens.h"

using platform::Ref;

namespace {

constexpr platform::Color kFull{1, 0, 0, 1};

}  // namespace

void UIShowCurrency::describe(platform::TypeBuilder<UIShowCurrency>& t) {
    t.field("_goldPlusBtn", &UIShowCurrency::_goldPlusBtn)
        .field("_jewelPlusBtn", &UIShowCurrency::_jewelPlusBtn)
        .field("_myGoldText", &UIShowCurrency::_myGoldText)
        .field("_myWoodText", &UIShowCurrency::_myWoodText)
        .field("_myJewelText", &UIShowCurrency::_myJewelText)
        .field("_myEnhanceStoneText", &UIShowCurrency::_myEnhanceStoneText)
        .field("_goldIcon", &UIShowCurrency::_goldIcon)
        .field("_woodIcon", &UIShowCurrency::_woodIcon)
        .field("_jewelIcon", &UIShowCurrency::_jewelIcon)
        .field("_enhanceIcon", &UIShowCurrency::_enhanceIcon)
        .field("_goldBar", &UIShowCurrency::_goldBar)
        .field("_woodBar", &UIShowCurrency::_woodBar)
        .field("_jewelBar", &UIShowCurrency::_jewelBar)
        .field("_enhanceBar", &UIShowCurrency::_enhanceBar)
        .field("_profileBtn", &UIShowCurrency::_profileBtn)
        .field("_nickNameText", &UIShowCurrency::_nickNameText)
        .field("_enhanceLvText", &UIShowCurrency::_enhanceLvText);
}

void UIShowCurrency::Awake() {
    _mySb.clear();
    GameSceneClass::_gUiCurrency = Ref<UIShowCurrency>(this);
    // The callback holds a bare this, so the connection must not outlive the strip; its token is
    // kept in a member.
    _moneyChanged =
        UserMoney::changed().connect([this](UserMoney::Kind kind, bool refused) { redraw(kind, refused); });
}

// Hands the present balances back with bUpdate false, so these are whole amounts and not gains.
// The counters are filled by the reports that follow.
void UIShowCurrency::OnEnable() {
    UpdateGold(UserData::_myRealGold, false);
    UpdateJewel(UserData::_myJewel, false, true);
    UpdateWood(UserData::_myWood, false, true);
    UpdateEnhanceStone(UserData::_myRealEnhanceStone, false);
    UpdateMyProfile();
}

int UIShowCurrency::StorageCap() {
    return UserMoney::StorageCap();
}

void UIShowCurrency::UpdateGold(double addGold, bool bUpdate) {
    UserMoney::ChangeGold(addGold, bUpdate);
}

void UIShowCurrency::UpdateWood(int wood, bool bUpdate, bool storageNotCheck) {
    UserMoney::ChangeWood(wood, bUpdate, storageNotCheck);
}

void UIShowCurrency::UpdateJewel(int jewel, bool bUpdate, bool storageNotCheck) {
    UserMoney::ChangeJewel(jewel, bUpdate, storageNotCheck);
}

void UIShowCurrency::UpdateEnhanceStone(double eStone, bool bUpdate) {
    UserMoney::ChangeEnhanceStone(eStone, bUpdate);
}

void UIShowCurrency::redraw(UserMoney::Kind kind, bool refused) {
    switch (kind) {
        case UserMoney::Kind::Gold:
            // Gold and enhance stones have no cap display, so refused is ignored for both.
            if (_myGoldText) _myGoldText->setText(Util::GetThousandCommaText(UserData::_myRealGold));
            break;
        case UserMoney::Kind::Wood:
            redrawCapped(_myWoodText, UserData::_myWood, refused);
            break;
        case UserMoney::Kind::Jewel:
            redrawCapped(_myJewelText, UserData::_myJewel, refused);
            break;
        case UserMoney::Kind::EnhanceStone:
            if (_myEnhanceStoneText) {
                // The fraction is cut before shortening, so 1999.7 is formatted as 1999 and is not
                // rounded up to an amount the player lacks.
                _myEnhanceStoneText->setText(
                    Util::GetNumberByKMBT(std::trunc(UserData::_myRealEnhanceStone)));
            }
            break;
    }
}

void UIShowCurrency::redrawCapped(const Ref<platform::Text>& text, int amount, bool refused) {
    if (!text) return;
    // A refused change only turns the counter red and keeps the text already there; the next
    // accepted change sets the colour again.
    if (refused) {
        text->color = kFull;
        return;
    }
    const int cap = StorageCap();
    // Reaching the cap already counts as full: with a cap of 5000, 4999 is white and 5000 is red.
    text->color = amount < cap ? platform::Color::white() : kFull;
    _mySb = fmt::format("{}/{}", Util::GetThousandCommaText(amount), Util::GetThousandCommaText(cap));
    text->setText(_mySb);
}

void UIShowCurrency::IconScale(eWorkerType type) {
    Ref<platform::Transform> bar;
    switch (type) {
        case eWorkerType::JewelWorker:
            bar = _jewelBar;
            break;
        case eWorkerType::GoldWorker:
            bar = _goldBar;
            break;
        case eWorkerType::WoodWorker:
            bar = _woodBar;
            break;
        case eWorkerType::Enhance:
            bar = _enhanceBar;
            break;
        default:
            return;
    }
    if (!bar) return;
    // The steps run one after the other, 0.1 up to 1.2 and 0.1 back. The pulse ends at a fixed
    // scale of 1, not at the scale it began with, so the bars should be laid out at 1.
    auto sequence = platform::Tweens::sequence();
    auto grow = platform::Tweens::scale(*bar, platform::Vector3{1.2f, 1.2f, 1.2f}, 0.1f);
    grow->setEase(platform::Ease::Linear);
    auto shrink = platform::Tweens::scale(*bar, platform::Vector3{1.0f, 1.0f, 1.0f}, 0.1f);
    shrink->setEase(platform::Ease::Linear);
    sequence->append(grow).append(shrink);
}

// A new nickname does not come through the UserMoney hook, so whoever changes it must call this;
// otherwise it appears at the next OnEnable.
void UIShowCurrency::UpdateMyProfile() {
    if (_nickNameText) _nickNameText->setText(UserData::_nickName);
}
