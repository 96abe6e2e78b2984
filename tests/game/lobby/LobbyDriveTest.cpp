#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_ui/UIRootTopBar.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/HeroData.h"
#include "core/saved/HeroUIData.h"
#include "core/saved/UserData.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/EventLog.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/GoldenPicture.h"
#include "tests/game/UiPressed.h"
#include "tests/game/boot/BootFixture.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/game/lobby/data";

// The booted lobby of a fresh player.
class LobbyDrive : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ASSERT_TRUE(stepToLobby());
        engine.stepSeconds(1.0);
    }

    // Only the lobby and the top bar are drawn, so the picture changes with them alone.
    void showOnlyLobbyAndBar() {
        UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
        UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
        ASSERT_TRUE(lobby != nullptr && bar != nullptr);
        platform::Transform& root = *lobby->transform().parent();
        for (int i = 0; i < root.childCount(); ++i) {
            platform::GameObject& child = root.GetChild(i)->gameObject();
            if (&child != &lobby->gameObject() && &child != &bar->gameObject()) child.SetActive(false);
        }
        for (platform::GameObject* object : engine.core().roots())
            if (object != &root.gameObject()) object->SetActive(false);
    }

    platform::UiDriver driver{engine.core()};
};

TEST_F(LobbyDrive, TheLobbyWithTheFrameOpenOnTheBaseTabMatchesItsPicture) {
    UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->bMainFrameHide);
    EXPECT_EQ(lobby->beforeTabId, 1);
    showOnlyLobbyAndBar();
    expectFrameMatchesGolden(engine.core(), kGoldenDir / "golden_lobby_open.png");
}

TEST_F(LobbyDrive, TheLobbyWithTheFrameClosedMatchesItsPicture) {
    ASSERT_TRUE(pressed(driver.press("UIRoot/UIRootLobby/PopupCloseScreen")));
    engine.stepSeconds(0.5);
    ASSERT_TRUE(GameSceneClass::_gLobbyUiRoot->bMainFrameHide);
    showOnlyLobbyAndBar();
    expectFrameMatchesGolden(engine.core(), kGoldenDir / "golden_lobby_closed.png");
}

// Start-up seeds a record for every hero with art, yet a fresh player owns and fields only the
// first hero; each record's lit and "Off" faces are sprites the screens can find.
TEST_F(LobbyDrive, EveryHeroHasARecordAndItsFacesButOnlyTheFirstHeroIsOwned) {
    for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Warrior, ePrefabs::Monk, ePrefabs::Priest,
                          ePrefabs::Archer, ePrefabs::Hunter, ePrefabs::FrostMage, ePrefabs::FireMage}) {
        const std::string name = EnumName(kind);
        const HeroData* record = UserData::_myHeroData.Find(kind);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->_bOwned, kind == ePrefabs::Paladin) << name;
        const HeroUIData* ui = UserData::_myHeroUiData.Find(kind);
        ASSERT_NE(ui, nullptr) << name;
        EXPECT_EQ(ui->_faceSpr, (std::vector<std::string>{name, name + "Off"}));
        for (const std::string& face : ui->_faceSpr) EXPECT_TRUE(Global::_sprDic.contains(face)) << face;
        EXPECT_TRUE(Global::_sprDic.contains("FaceCut_" + name)) << name;
    }
    ASSERT_EQ(UserData::_myHeroDeckList.Count(), 1);
    EXPECT_EQ(UserData::_myHeroDeckList[0], ePrefabs::Paladin);
}

// Two presses before the frame ends (or the map tutorial's press during a hand-over) start one
// battle: the root that handed over ignores its buttons until it is gone.
TEST_F(LobbyDrive, TwoBattlePressesInOneFrameStartOneBattle) {
    platform::EventLog& log = engine.core().service<platform::EventLog>();
    log.clear();
    log.setOn(true);
    const int plays = UserData::_myAutoBalData.playCount;
    ASSERT_TRUE(pressed(driver.press("UIRoot/UIRootLobby/Battle")));
    driver.press("UIRoot/UIRootLobby/Battle");
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get())
        lobby->btnClickType(UIRootLobby::eLobbyButtons::Battle);
    engine.step(3);
    int screens = 0;
    int waves = 0;
    for (const std::string& line : log.lines()) {
        screens += line.find(" screen UIRootGame") != std::string::npos ? 1 : 0;
        waves += line.find(" wave wave ") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(waves, 1);
    EXPECT_EQ(UserData::_myAutoBalData.playCount, plays + 1);
    EXPECT_FALSE(GameSceneClass::_gLobbyUiRoot);
}

}  // namespace
