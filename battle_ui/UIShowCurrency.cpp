#include "battle_ui/UIShowCurrency.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/registry/GameSceneClass.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/util/Util.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/tween/Tweens.h"
#include "town/TownHooks.h"

using platform::Ref;

namespace {

constexpr platform::Color kFull{1, 0, 0, 1};

// A gain is refused while the amount is at or above the cap, unless the caller bypasses the cap;
// an accepted change adds the whole delta even past the cap. False when refused.
bool changeCapped(int32_t& amount, const char* key, int delta, bool bUpdate, bool storageNotCheck, int cap) {
    if (delta > 0 && !storageNotCheck && amount >= cap) return false;
    if (bUpdate) {
        // Kept within int: wrapping round would turn a full store into a debt.
        const int64_t sum = static_cast<int64_t>(amount) + delta;
        amount = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
        PlayerPrefEx::setInt(key, amount);
    }
    return true;
}

void changeGold(double addGold, bool bUpdate) {
    if (!bUpdate) return;
    UserData::_myRealGold += addGold;
    UserData::SaveMoneyText("_myRealGold", UserData::_myRealGold);
}

// The fraction stays in memory; only the whole stones are stored.
void changeEnhanceStone(double eStone, bool bUpdate) {
    if (!bUpdate) return;
    UserData::_myRealEnhanceStone += eStone;
    UserData::SaveMoneyText("_myRealEnhanceStone", std::trunc(UserData::_myRealEnhanceStone));
    spdlog::debug("enhance stones: {}", UserData::_myRealEnhanceStone);
}

UIShowCurrency* liveStrip() {
    return GameSceneClass::_gUiCurrency.get();
}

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
}

void UIShowCurrency::OnEnable() {
    UpdateGold(UserData::_myRealGold, false);
    UpdateJewel(UserData::_myJewel, false, true);
    UpdateWood(UserData::_myWood, false, true);
    UpdateEnhanceStone(UserData::_myRealEnhanceStone, false);
    UpdateMyProfile();
}

int UIShowCurrency::StorageCap() {
    return Util::GetStorageCap(UserData::_myBldgData.Find(5));
}

void UIShowCurrency::UpdateGold(double addGold, bool bUpdate) {
    changeGold(addGold, bUpdate);
    if (_myGoldText) _myGoldText->setText(Util::GetThousandCommaText(UserData::_myRealGold));
}

void UIShowCurrency::UpdateWood(int wood, bool bUpdate, bool storageNotCheck) {
    const int cap = StorageCap();
    const bool accepted = changeCapped(UserData::_myWood, "_myWood", wood, bUpdate, storageNotCheck, cap);
    redrawCapped(_myWoodText, UserData::_myWood, cap, !accepted);
}

void UIShowCurrency::UpdateJewel(int jewel, bool bUpdate, bool storageNotCheck) {
    const int cap = StorageCap();
    const bool accepted = changeCapped(UserData::_myJewel, "_myJewel", jewel, bUpdate, storageNotCheck, cap);
    redrawCapped(_myJewelText, UserData::_myJewel, cap, !accepted);
}

void UIShowCurrency::redrawCapped(const Ref<platform::Text>& text, int amount, int cap, bool refused) {
    if (!text) return;
    if (refused) {
        text->color = kFull;
        return;
    }
    text->color = amount < cap ? platform::Color::white() : kFull;
    _mySb = fmt::format("{}/{}", Util::GetThousandCommaText(amount), Util::GetThousandCommaText(cap));
    text->setText(_mySb);
}

void UIShowCurrency::UpdateEnhanceStone(double eStone, bool bUpdate) {
    changeEnhanceStone(eStone, bUpdate);
    if (_myEnhanceStoneText) {
        _myEnhanceStoneText->setText(Util::GetNumberByKMBT(std::trunc(UserData::_myRealEnhanceStone)));
    }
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
    auto sequence = platform::Tweens::sequence();
    auto grow = platform::Tweens::scale(*bar, platform::Vector3{1.2f, 1.2f, 1.2f}, 0.1f);
    grow->setEase(platform::Ease::Linear);
    auto shrink = platform::Tweens::scale(*bar, platform::Vector3{1.0f, 1.0f, 1.0f}, 0.1f);
    shrink->setEase(platform::Ease::Linear);
    sequence->append(grow).append(shrink);
}

void UIShowCurrency::UpdateMyProfile() {
    if (_nickNameText) _nickNameText->setText(UserData::_nickName);
}

void UIShowCurrency::ChangeGold(double addGold, bool bUpdate) {
    if (UIShowCurrency* strip = liveStrip()) return strip->UpdateGold(addGold, bUpdate);
    changeGold(addGold, bUpdate);
}

void UIShowCurrency::ChangeWood(int wood, bool bUpdate, bool storageNotCheck) {
    if (UIShowCurrency* strip = liveStrip()) return strip->UpdateWood(wood, bUpdate, storageNotCheck);
    changeCapped(UserData::_myWood, "_myWood", wood, bUpdate, storageNotCheck, StorageCap());
}

void UIShowCurrency::ChangeJewel(int jewel, bool bUpdate, bool storageNotCheck) {
    if (UIShowCurrency* strip = liveStrip()) return strip->UpdateJewel(jewel, bUpdate, storageNotCheck);
    changeCapped(UserData::_myJewel, "_myJewel", jewel, bUpdate, storageNotCheck, StorageCap());
}

void UIShowCurrency::ChangeEnhanceStone(double eStone, bool bUpdate) {
    if (UIShowCurrency* strip = liveStrip()) return strip->UpdateEnhanceStone(eStone, bUpdate);
    changeEnhanceStone(eStone, bUpdate);
}

void UIShowCurrency::InstallTownHooks() {
    TownHooks::updateGold = &UIShowCurrency::ChangeGold;
    TownHooks::updateWood = &UIShowCurrency::ChangeWood;
    TownHooks::updateJewel = &UIShowCurrency::ChangeJewel;
}
