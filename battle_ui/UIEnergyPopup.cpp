/*
 * Shows the stamina refill popup and carries out its advert reward. Init draws the packs from the
 * Shop table and the advert count from UserData. OnClickAd asks the advert manager for a view, and
 * its callback leads to CompleteRewardAD, which adds the stamina, counts the view, saves and calls
 * Init to redraw. Update copies the stamina count and time from the top bar's ticker, so the popup
 * needs no clock of its own.
 */
#include "battle_ui/UIEnergyPopup.h"

#include <spdlog/spdlog.h>

#include "battle_ui/UIRootTopBar.h"
#include "battle_ui/UIStamina.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/MGRes.h"
#include "core/saved/UserData.h"
#include "core/saved/UserStageData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEEtcStageData.h"
#include "core/tables/GDEShopData.h"
#include "online/AdNetworkManager.h"
#include "online/MGNetwork.h"
#include "platform/engine/Objects.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kAdvertsPerDay = 5;
constexpr int kEnergyAdLogCode = 9;
constexpr platform::Color kRed{1, 0, 0, 1};

// The stamina one advert gives, from the first row of the table, or 0 when the table is empty. The
// label and the reward both read it here.
int energyAddCnt() {
    return DBLoader::etcStageDts().empty() ? 0 : DBLoader::etcStageDts().front().EnergyAddCnt();
}

// A text that the template left unset is passed over, so callers need not test it.
void setText(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

// Gives null past the end, so a template with fewer texts than packs still draws those it has. idx
// must not be negative, as only the upper end is tested.
const platform::Ref<platform::Text>* at(const std::vector<platform::Ref<platform::Text>>& list, int idx) {
    return idx < static_cast<int>(list.size()) ? &list[idx] : nullptr;
}

}  // namespace

void UIEnergyPopup::describe(platform::TypeBuilder<UIEnergyPopup>& t) {
    t.base<UIPopup>()
        .field("_txtCnt", &UIEnergyPopup::_txtCnt)
        .field("_txtTime", &UIEnergyPopup::_txtTime)
        .field("_txtAdCnt", &UIEnergyPopup::_txtAdCnt)
        .field("_txtAdAddCnt", &UIEnergyPopup::_txtAdAddCnt)
        .field("_txtDescList", &UIEnergyPopup::_txtDescList)
        .field("_txtPriceList", &UIEnergyPopup::_txtPriceList)
        .field("_btn", &UIEnergyPopup::_btn)
        .method("OnClickBuy", &UIEnergyPopup::OnClickBuy)
        .method("OnClickAd", &UIEnergyPopup::OnClickAd);
}

void UIEnergyPopup::Awake() {
    UIPopup::Awake();
    GameSceneClass::_gUIEnergyPopup = this;
    platform::DontDestroyOnLoad(gameObject());
    // Written once here, unlike the pack and advert texts, which each Init draws again.
    setText(_txtAdAddCnt, platform::NetFormat::Format("X{0}", energyAddCnt()));
}

void UIEnergyPopup::Init() {
    gameObject().SetActive(true);
    for (int i = 0; i < static_cast<int>(_keyIdx.size()); ++i) drawPack(i);
    drawAdvertCount();
}

void UIEnergyPopup::drawPack(int idx) {
    const GDEShopData* row = DBLoader::GetShopData(_keyIdx[idx]);
    const auto* desc = at(_txtDescList, idx);
    const auto* price = at(_txtPriceList, idx);
    if (row == nullptr) {
        // Init runs at each opening and after each rewarded advert, so the flag keeps a missing
        // row to one warning per pack.
        if (!_packWarned[idx])
            spdlog::warn("no Shop row {} for stamina pack {}; it stays blank", _keyIdx[idx], idx);
        _packWarned[idx] = true;
        if (desc) setText(*desc, "");
        if (price) setText(*price, "");
        return;
    }
    // A row without basic values shows "X0".
    const float amount = row->BasicVal().empty() ? 0.0f : row->BasicVal().front();
    if (desc) setText(*desc, platform::NetFormat::Format("X{0}", amount));
    if (price) setText(*price, platform::NetFormat::Format("$ {0}", row->Price()));
}

void UIEnergyPopup::drawAdvertCount() {
    // True from the fifth view on (5 > 4), the same limit at which OnClickAd stops asking for
    // adverts.
    const bool usedUp = UserData::_energyAdsCnt > kAdvertsPerDay - 1;
    if (_txtAdCnt) {
        _txtAdCnt->setText(platform::NetFormat::Format("{0}/{1}", UserData::_energyAdsCnt, kAdvertsPerDay));
        _txtAdCnt->color = usedUp ? kRed : platform::Color::white();
    }
    if (!_btn) return;
    const MGRes& res = MGRes::instance();
    const platform::Sprite& sprite = usedUp ? res._grayBtn : res._greenBtn;
    if (!sprite) {
        if (!_spriteWarned)
            spdlog::warn("the resource holder has no advert button sprite; the button keeps its own");
        _spriteWarned = true;
        return;
    }
    if (platform::Image* image = _btn->GetComponent<platform::Image>()) image->sprite = sprite;
}

void UIEnergyPopup::OnClickBuy(int idx) {
    // An index outside the packs, or one whose Shop row is missing, is dropped without a log line.
    if (idx < 0 || idx >= static_cast<int>(_keyIdx.size()) || DBLoader::GetShopData(_keyIdx[idx]) == nullptr)
        return;
    // The packs are sold by the lobby's shop popup, which this game does not carry.
    spdlog::info("stamina pack {} (Shop {}) has no shop popup to sell it", idx, _keyIdx[idx]);
}

void UIEnergyPopup::OnClickAd() {
    if (UserData::_energyAdsCnt >= kAdvertsPerDay) return;
    // The result arrives later, so the callback reaches the popup through a Ref and tests it
    // first.
    AdNetworkManager::instance().ShowRewardAd("Energy", energyAddCnt(),
                                              [self = platform::Ref<UIEnergyPopup>(*this)](bool success) {
                                                  if (UIEnergyPopup* popup = self.get())
                                                      popup->CompleteRewardAD(success);
                                              });
}

void UIEnergyPopup::CompleteRewardAD(bool success) {
    // A failed view changes nothing: no stamina, no count and no save.
    if (!success) return;
    // The stamina and the count are both changed before the save and the redraw. After the fifth
    // view Init therefore draws "5/5" in red and picks the grey button.
    UserStageData::AddStamina(energyAddCnt());
    ++UserData::_energyAdsCnt;
    UserData::SaveAllData();
    Init();
    // Logging comes last, so without a network client only the log entry is lost, not the reward.
    if (MGNetwork* network = GameSceneClass::_gNetworkManager.get()) {
        network->Protocol_log_interstitial_Req(kEnergyAdLogCode, 1);
    } else {
        spdlog::info("no game-server client; the advert view goes unlogged");
    }
}

void UIEnergyPopup::Update() {
    UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
    // Without a top bar or its ticker the two texts keep what they last showed.
    UIStamina* ticker = bar != nullptr ? bar->_uiStamina.get() : nullptr;
    if (ticker == nullptr) return;
    if (ticker->_txtCnt) setText(_txtCnt, ticker->_txtCnt->text());
    if (ticker->_txtTime) setText(_txtTime, ticker->_txtTime->text());
}
