/*
 * Brings the game from loaded tables to a running title screen when the boot object awakes. Some
 * tables are rebuilt on every awake, while the rest runs once, guarded by bInitGame. That part
 * goes in a fixed order: device options, asset dictionaries and managers, the clock, the saved
 * user data, wave timings, and at last the login request. The results are left in static
 * registries such as Global, Environments and GameSceneClass, so nothing needs the boot object
 * afterwards.
 */
#include "boot/UIGameAwake.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "battle/managers/MGTouch.h"
#include "battle/overlap/Trigonometric.h"
#include "boot/MGScene.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/registry/MGRes.h"
#include "core/registry/ResourceFolders.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserSkinData.h"
#include "core/saved/UserStageData.h"
#include "core/saved/UserTownData.h"
#include "core/sound/MGSound.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDECharacterBasicData.h"
#include "core/tables/GDECharacterGrowthData.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/tables/GDEGameVersionData.h"
#include "core/util/LocalPush.h"
#include "core/util/Util.h"
#include "lobby/MGLayer.h"
#include "online/AttributionManager.h"
#include "online/MGNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/services/EngineServices.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Screen.h"

namespace {

// Rows keyed by the ePrefabs member their IndexName spells; a row naming no member is left out.
template <class Rows, class Dic>
void fillByKind(const Rows& rows, Dic& dic) {
    // Cleared first because this runs again on each awake. The dictionary stores the addresses of
    // rows in DBLoader's lists, so it must be filled again whenever those lists are reloaded.
    dic.clear();
    for (const auto& row : rows) {
        if (const auto kind = EnumFromName<ePrefabs>(row.IndexName())) {
            // try_emplace() keeps the first row of a kind; a later row with the same name is
            // ignored.
            dic.try_emplace(*kind, &row);
        } else {
            spdlog::warn("{} row \"{}\" names no kind", row.kSchema, row.IndexName());
        }
    }
}

}  // namespace

// Binds the member to the name under which scene data can set it; setGameOptionsOnce() copies it
// to Environments.
void UIGameAwake::describe(platform::TypeBuilder<UIGameAwake>& t) {
    t.field("_tabletMode", &UIGameAwake::_tabletMode);
}

void UIGameAwake::Awake() {
    // Hidden but, deliberately, not kept across loads (a hidden, unsaved object would normally
    // survive them): nothing of it is needed after this call, and one kept copy per loading screen
    // would only pile up. Nothing may count on an earlier boot object outliving a scene load.
    gameObject().setHidden(true);
    initBasicData();
}

void UIGameAwake::initBasicData() {
    Trigonometric::genData();
    generateCharDtsDic();
    // The two steps above run on every awake and everything below only until bInitGame is set, so
    // new one-time work belongs after this line.
    if (bInitGame) return;

    setGameOptionsOnce();
    // The asset dictionaries, the stored preferences and the managers must be ready before the
    // user data is read further down.
    initValuesOnce();

    // The game clock and the support mail first: the player state reads the clock. The timed-rewards
    // clock runs on the engine's wall clock and is ticked every frame by the services.
    platform::TimedRewards& timedRewards = platform::EngineServices::current().timedRewards();
    timedRewards.start();
    GameSceneClass::_gTimeRewards = &timedRewards;
    Util::InstallGameHooks();
    UserData::init();
    UserTownData::Init();
    UserItemData::Init();
    UserSkinData::Init();
    UserStageData::Init();

    if (!DBLoader::extraValDts().empty()) {
        // Only the first row counts; further ExtraValue rows have no effect.
        const GDEExtraValueData& extra = DBLoader::extraValDts().front();
        Environments::_WAVE_DELAY_TIME = extra.WaveSpawnDelay();
        Environments::_WP_RATE_TIME = extra.WpRateTime();
    } else {
        spdlog::error("no ExtraValue row: the wave timings stay 0");
    }
    // Set after the set-up steps, so an exception from one of them leaves it false and the next
    // awake tries them again.
    bInitGame = true;
    callFirstProtocol();
}

void UIGameAwake::generateCharDtsDic() {
    fillByKind(DBLoader::characterBasicDts(), Global::_charBasicDtDic);
    fillByKind(DBLoader::characterGrowthDts(), Global::_charGrowthDtDic);
}

void UIGameAwake::setGameOptionsOnce() {
    Environments::_tabletOn = _tabletMode;
    // A desktop never sleeps on its own; there is no screen-sleep setting to turn off.
    if (platform::EngineServices::current().device().isHandheld()) platform::Time::setTargetFrameRate(60);
    const float width = static_cast<float>(platform::Screen::width());
    // The height is derived from the width as 16:9 and not read from the screen: a width of 1280
    // gives 1280 * 0.0625 * 9 = 720.
    GameSceneClass::_screenSize = platform::Vector2{width, width * 0.0625f * 9.0f};
    // Only x is used, at minus twice the width: 1280 gives -2560.
    Environments::_screenHalf = platform::Vector2{-2.0f * width, 0.0f};
}

void UIGameAwake::initValuesOnce() {
    // The templates come first, because a new MGScene makes its canvas and the title screen from
    // Global's prefab dictionary while it awakes. With that dictionary empty, both would be left
    // out.
    loadUIPrefDic();
    loadSprDic();
    loadSSdDic();
    PlayerPrefEx::init(engine().settings().text("serial.libraryName", "Korvane"));

    // generate() does nothing in MGScene; the call to instance() is what brings the manager into
    // being.
    MGScene::instance().generate();
    MGTouch::instance().generate();
    MGLayer::instance().generate();
    MGRes::instance().generate();
    AttributionManager::instance().generate();
    MGSound::instance().init();
}

void UIGameAwake::loadUIPrefDic() {
    Global::_prefabDic.clear();
    // Both {0} take the same separator: with "/" the path becomes "Prefabs/UI/".
    const std::string path = platform::NetFormat::Format("Prefabs{0}UI{0}", _folderSlash);
    spdlog::warn("{}", path);
    try {
        // A failed read is logged and the start goes on; MGScene then leaves out each screen whose
        // template is missing.
        DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>(path));
    } catch (const std::exception& e) {
        spdlog::error("the screen templates of {} could not be read: {}", path, e.what());
    }
}

void UIGameAwake::loadSprDic() {
    Global::_sprDic.clear();
    // The three folders go into one dictionary, which is why it is cleared once before the loop
    // and not inside it.
    for (const char* format : {"UI{0}Heroes{0}", "UI{0}ETC{0}", "UI{0}IconTown{0}"})
        DBLoader::setSpriteDic(ResourceFolders::Sprites(platform::NetFormat::Format(format, _folderSlash)));
}

void UIGameAwake::loadSSdDic() {
    Global::_SSdDic.clear();
    // Two separate dictionaries, each filled from its own folder: characters' data above and the
    // town's buildings here.
    Global::_spineBldgDic.clear();
    DBLoader::setSSDataAssetDic(
        ResourceFolders::Skeletons(platform::NetFormat::Format("UI{0}SSDA{0}", _folderSlash)));
    DBLoader::setSpineBldgAssetDic(
        ResourceFolders::Skeletons(platform::NetFormat::Format("TownSpine{0}", _folderSlash)));
}

void UIGameAwake::callFirstProtocol() {
    const std::string title = Global::getText("Alarm_Title");
    const std::string message = Global::getText("Alarm_Script");
    if (MGNetwork* network = GameSceneClass::_gNetworkManager.get()) {
        network->Protocol_check_auth_Req();
    } else {
        spdlog::error("no game-server client: the login request is not sent");
    }
    const auto& versions = DBLoader::gameVersionDts();
    // The reminders are scheduled only for a build whose first version row says "LIVE". The login
    // request above is sent either way.
    if (versions.empty() || versions.front().BuildType() != "LIVE") return;
    LocalPushCheck(engine().clock().unixSeconds(), title, message);
}

void UIGameAwake::LocalPushCheck(double localNow, const std::string& title, const std::string& message) {
    const std::int64_t offset = LocalPush::LocalUtcOffset();
    // Schedules the reminder and stores the time of doing so, in memory and in the preferences, so
    // that the next start can measure the time passed.
    const auto renew = [&] {
        LocalPush::Schedule(Environments::LocalPushDayTime, title, message);
        UserData::_LocalPushOldTime = LocalPush::ToBinaryText(localNow, offset);
        PlayerPrefEx::setString("_LocalPushOldTime", UserData::_LocalPushOldTime);
    };
    // Runs once per saved state: the flag is stored as 1 after the first clean-up, so later starts
    // keep their scheduled notices.
    if (UserData::_LocalPushCheck == 0) {
        LocalPush::CancelAll();
        UserData::_LocalPushCheck = 1;
        PlayerPrefEx::setInt("_LocalPushCheck", 1);
    }
    // The first renewal is stored too: otherwise every start would cancel the town's reminders.
    if (UserData::_LocalPushOldTime.empty()) {
        LocalPush::CancelAll();
        renew();
        return;
    }
    // The text must be read with the same kind of offset that renew() wrote it with, or the time
    // passed would be wrong by the difference. An unreadable text gives no value.
    const std::optional<double> last = LocalPush::FromBinaryText(UserData::_LocalPushOldTime, offset);
    if (!last)
        spdlog::warn("the stored reminder time \"{}\" is not a date; it is renewed",
                     UserData::_LocalPushOldTime);
    // !last is tested first, so *last is read only when there is a value. The comparison is
    // strict: with a LocalPushDayTime of 100, a gap of 101 renews and a gap of 100 does not.
    if (!last || localNow - *last > Environments::LocalPushDayTime) renew();
}
