// Cost of the battle screen and the top bar's battle layout in one headless frame: five hero
// buttons, every read-out and the buff bar over a castle side of five heroes and six towers, with
// no wave running. The screen's share is the difference to the same frame with both hidden.
#include <benchmark/benchmark.h>

#include "BattleBench.h"
#include "battle/managers/GamePlayData.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/registry/ResourceFolders.h"
#include "core/tables/DBLoader.h"
#include "platform/engine/Json.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/ui/Display.h"

namespace {

// Sets up one battlefield with a canvas holding the battle screen and the top bar, then times
// single engine steps over it with the two shown or hidden. The set-up lives in one static object,
// so the benchmarks share its state and a run starts from where the one before left the battle.
// They all go through run(), which checks the hero buttons, sets the visibility and only then
// enters the timed loop.
struct BattleScreen {
    BenchBattlefield field{"battle-screen"};
    platform::GameObject* canvas = nullptr;
    platform::GameObject* screen = nullptr;
    platform::GameObject* topBar = nullptr;

    BattleScreen() {
        fillCastleSide(field);
        // Must come before the Instantiate calls below, which look their templates up in this
        // dictionary.
        for (ePrefabs kind : {ePrefabs::HeroBtnBattle, ePrefabs::UIRootGame, ePrefabs::UISubTopBars})
            Global::_prefabDic[kind] =
                platform::Resources::Load<platform::Template>("Prefabs/UI/" + EnumName(kind));
        for (const char* folder : {"UI/Heroes/", "UI/ETC/"})
            DBLoader::setSpriteDic(ResourceFolders::Sprites(folder));
        field.enterLobby();
        field.engine.core().service<platform::Display>().setSize(1280, 720);
        canvas = &platform::Instantiate(*field.engine.core().resources().compileTemplate(
            platform::Json::parse(R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"},
                {"type": "CanvasScaler", "fields": {"referenceResolution": [1280, 720]}}]})"),
            "bench", "Bench/Canvas"));
        topBar = &platform::Instantiate(*Global::_prefabDic.at(ePrefabs::UISubTopBars), &canvas->transform(),
                                        false);
        if (UIRootTopBar* bar = topBar->GetComponent<UIRootTopBar>()) bar->initTopBarGameStart();
        screen =
            &platform::Instantiate(*Global::_prefabDic.at(ePrefabs::UIRootGame), &canvas->transform(), false);
        // The same figure run() starts its own wp from.
        GamePlayData::_wpDic[eTeam::Team1] = 4;
        // The buttons' first states, the frame tweens and the screen's slide-ins end within seconds.
        field.engine.stepSeconds(5);
    }

    // Exactly five buttons are required, so a screen that came up incomplete skips the benchmark
    // instead of yielding a figure that is too low.
    bool ready() const {
        const UIRootGame* root = GameSceneClass::_gGameUiRoot.get();
        return root != nullptr && root->_myHeroButtons.size() == 5;
    }
    // The step after the switch takes the first frame in the new state out of the timed loop.
    void show(bool shown) {
        screen->SetActive(shown);
        topBar->SetActive(shown);
        field.engine.step();
    }
};

// Built on the first call, ahead of that run's timed loop, and kept until the process ends.
BattleScreen& battleScreen() {
    static BattleScreen made;
    return made;
}

void run(benchmark::State& state, bool shown, bool wpChanges) {
    BattleScreen& b = battleScreen();
    if (!b.ready()) {
        state.SkipWithError("the battle screen has no five hero buttons");
        return;
    }
    b.show(shown);
    float wp = 4;
    for (auto _ : state) {
        if (wpChanges) {
            // Starting from 4 this gives 5.25, 6.5, 7.75 and 9, then wraps to 1.5, 2.75 and back
            // to 4, so every timed frame sees a value different from the last one written.
            wp = wp >= 9 ? 1.5f : wp + 1.25f;
            GamePlayData::_wpDic[eTeam::Team1] = wp;
        }
        b.field.engine.step();
    }
}

void BM_FrameWithoutBattleScreen(benchmark::State& state) {
    run(state, false, false);
}
void BM_FrameWithBattleScreen(benchmark::State& state) {
    run(state, true, false);
}
void BM_FrameWithBattleScreenWpChanging(benchmark::State& state) {
    run(state, true, true);
}
BENCHMARK(BM_FrameWithoutBattleScreen)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FrameWithBattleScreen)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FrameWithBattleScreenWpChanging)->Unit(benchmark::kNanosecond);

}  // namespace
