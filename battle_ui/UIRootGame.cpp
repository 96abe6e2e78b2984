#include "battle_ui/UIRootGame.h"

#include "battle/managers/MGGame.h"
#include "combatants/heroes/MGHero.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserItemData.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/text/NetFormat.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

void UIRootGame::describe(platform::TypeBuilder<UIRootGame>& t) {
    t.field("_resultObj", &UIRootGame::_resultObj)
        .field("_waveBarObj", &UIRootGame::_waveBarObj)
        .method("btnClick", &UIRootGame::btnClick);
    t.field("_winText", &UIRootGame::_winText)
        .field("_txtBoxCnt", &UIRootGame::_txtBoxCnt)
        .field("_txtGemCnt", &UIRootGame::_txtGemCnt)
        .field("_txtMaxPopup", &UIRootGame::_txtMaxPopup)
        .field("_maxPopup", &UIRootGame::_maxPopup);
}

void UIRootGame::Awake() {
    GameSceneClass::_gGameUiRoot = this;
}

void UIRootGame::btnClick(platform::GameObject* inGo) {
    if (inGo == nullptr) return;
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (game == nullptr || !game->_gHeroManager) return;
    for (const UIHeroSlotButton& slot : _myHeroButtons) {
        if (slot._btnObj.get() != inGo) continue;
        game->_gHeroManager->pushedHero(slot._myKind, eTeam::Team1);
        return;
    }
}

void UIRootGame::setWinUi(eTeam inLoseTeam, bool bVal) {
    platform::Text* text = _winText.get();
    if (!bVal) {
        if (text) text->color = platform::Color{1, 1, 1, 0};
        return;
    }
    if (text) text->color = platform::Color{1, 1, 1, 1};
    _bWinLose = inLoseTeam == eTeam::Team2;
    if (text) text->setText(_bWinLose ? "VICTORY" : "YOU LOSE");
}

void UIRootGame::UpdateText() {
    if (platform::Text* box = _txtBoxCnt.get())
        box->setText(platform::NetFormat::Format("{0} x{1}", Global::getText("UI_CHEST"),
                                                 UserItemData::_waveGetItem.Count()));
    if (platform::Text* gem = _txtGemCnt.get())
        gem->setText(platform::NetFormat::Format("{0} x{1}", Global::getText("UI_Item_15"), _gemCnt));
}

void UIRootGame::OnStorageMaxPopup() {
    if (platform::Transform* notice = _maxPopup.get()) platform::Tweens::localMoveY(*notice, 190, 0.6f);
    if (platform::Text* text = _txtMaxPopup.get())
        text->setText(platform::NetFormat::Format(Global::getText("UI_Battle_Notice"),
                                                  _maxGem ? Global::getText("UI_Item_15") : std::string(),
                                                  _maxBox ? Global::getText("UI_CHEST") : std::string()));
}

void UIRootGame::ResetStorageMaxPopup() {
    UserItemData::_waveGetItem.Clear();
    if (platform::Transform* notice = _maxPopup.get()) notice->setLocalPosition({0, 0, 0});
    _maxGem = false;
    _maxBox = false;
    _gemCnt = 0;
    _stoneCnt = 0;
    UpdateText();
}
