#pragma once

#include <array>
#include <vector>

#include "lobby/UIPopup.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The stamina refill popup: three shop packs and a rewarded advert that adds stamina, five adverts
// a day. Made once under the UI root, registered in GameSceneClass::_gUIEnergyPopup and kept across
// scene loads.
class UIEnergyPopup : public UIPopup {
public:
    static void describe(platform::TypeBuilder<UIEnergyPopup>& t);

    // Shows the popup with the packs' amounts and prices and today's advert count.
    void Init();
    // Pack idx (0-2) of the shop.
    void OnClickBuy(int idx);
    void OnClickAd();
    void CompleteRewardAD(bool success);

    platform::Ref<platform::Text> _txtCnt;
    platform::Ref<platform::Text> _txtTime;
    platform::Ref<platform::Text> _txtAdCnt;
    platform::Ref<platform::Text> _txtAdAddCnt;
    std::vector<platform::Ref<platform::Text>> _txtDescList;
    std::vector<platform::Ref<platform::Text>> _txtPriceList;
    platform::Ref<platform::Button> _btn;
    // The Shop table Index of the three packs.
    static constexpr std::array<int, 3> kStaminaPacks{25, 26, 27};
    std::array<int, 3> _keyIdx = kStaminaPacks;

protected:
    void Awake() override;
    void Update() override;

private:
    void drawPack(int idx);
    void drawAdvertCount();

    bool _spriteWarned = false;
    std::array<bool, 3> _packWarned{};
};
