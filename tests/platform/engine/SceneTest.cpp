/*
 * Exercises scene switching, resource caching and settings on an engine that is stepped by hand,
 * so frame boundaries are explicit. A load is requested through SceneManager, engine.step()
 * carries it forward, and the names of the root objects show what was kept, removed or added.
 * Recorder components write their lifecycle hooks to a shared log that takeLog() reads and
 * empties. The last test builds a plain Engine on a temporary folder instead of using the fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/settings/Settings.h"
#include "tests/platform/engine/Recorder.h"
#include "tests/platform/engine/TestComponents.h"

using namespace platform;

namespace {

class SceneTest : public ::testing::Test {
protected:
    // The engine member is already constructed when SetUp runs; registration still comes before
    // any test body loads a scene that names these types.
    void SetUp() override { registerTestComponents(); }

    std::vector<std::string> rootNames() const {
        std::vector<std::string> names;
        for (GameObject* g : engine.core().roots()) names.push_back(g->name());
        return names;
    }

    HeadlessEngine engine{.assets = testAssets()};
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(SceneTest, LoadSceneRunsAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    GameObject& keeper = engine.object("Keeper");
    keeper.AddComponent<Recorder>();
    DontDestroyOnLoad(keeper);
    engine.object("Old").AddComponent<Recorder>();
    // Drops what adding the two recorders logged, so the search below sees hooks from the load
    // alone.
    takeLog();

    EXPECT_TRUE(SceneManager::LoadScene("Title"));
    EXPECT_EQ(rootNames(), (Names{"Keeper", "Old"}));  // the load completes in the next frame
    engine.step();
    EXPECT_EQ(rootNames(), (Names{"Keeper", "SlimeGreen", "Camera"}));
    EXPECT_EQ(SceneManager::activeSceneName(), "Title");
    Names log = takeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "Old:OnDestroy"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "Keeper:OnDestroy"), log.end());

    // The persistent mark outlasts one load: Keeper survives this second switch, while SlimeGreen
    // and Camera from Title are replaced.
    EXPECT_TRUE(SceneManager::LoadScene("Main"));
    engine.step();
    EXPECT_EQ(rootNames(), (Names{"Keeper", "Lobby", "UIPopupQuit", "Guard"}));
    EXPECT_EQ(FindObjectOfType<TestUnit>()->_hp, 10);
}

TEST_F(SceneTest, ABrokenOrMissingSceneLosesNothing) {
    engine.object("Old");
    // An unknown name, or one that climbs out with "..", is refused at the call. Broken is
    // accepted and fails only while the frame runs, and Old must still be there afterwards.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadScene("../settings"));
    EXPECT_TRUE(SceneManager::LoadScene("Broken"));
    engine.step();
    EXPECT_EQ(rootNames(), (Names{"Old"}));
    // The operation comes back already finished, so code waiting on it does not hang; failed()
    // tells it apart from a success.
    AsyncOperation missing = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(missing.isDone());
    EXPECT_TRUE(missing.failed());
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndHoldsActivationAtPointNine) {
    engine.object("Old");
    AsyncOperation op = SceneManager::LoadSceneAsync("Main");
    op.setAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        engine.step();
        progress.push_back(op.progress());
    }
    // Reading accounts for the first 0.9 of the progress. Main has three templates, so each frame
    // adds 0.9 / 3 = 0.3, and frames 4 and 5 stay put until activation is allowed.
    const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f};  // one template per frame, then held
    for (std::size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f) << i;
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(rootNames(), (Names{"Old"}));
    op.setAllowSceneActivation(true);
    engine.step();
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(op.failed());
    EXPECT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(rootNames(), (Names{"Lobby", "UIPopupQuit", "Guard"}));
}

TEST_F(SceneTest, RoutinesAwaitOperations) {
    auto probe = engine.spawn<TestUnit>("Waiter");
    // Loading Title removes unmarked roots, and the coroutine runs on this component, so it has to
    // persist to see the load finish.
    DontDestroyOnLoad(probe->gameObject());
    std::int64_t doneAt = -1;
    // The captures live in the lambda object, not in the coroutine frame, so wait must be a named
    // variable that outlives the steps below.
    auto wait = [&]() -> Routine {
        co_await SceneManager::LoadSceneAsync("Title");
        doneAt = engine.core().time().frameCount();
    };
    probe->StartCoroutine(wait());
    engine.step(4);
    EXPECT_EQ(doneAt, 3);  // two templates read in frames 1 and 2, activated at the end of 2, seen in 3
}

TEST_F(SceneTest, ResourcesLoadFoldersInFileNameOrderAndUnloadUnused) {
    auto texts = Resources::LoadAll<TextAsset>("Texts");
    Names names;
    for (auto& t : texts) names.push_back(t->name() + "=" + t->text());
    // Names sort by byte value, which puts the capital C (0x43) ahead of a (0x61).
    EXPECT_EQ(names, (Names{"C_upper=upper", "a_first=first", "b_second=second", "d_data={\"k\": 1}"}));
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/a_first"), texts[1]);  // cached
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/missing"), nullptr);
    // This path leads back to an existing asset and is still refused because it leaves the assets
    // root on the way.
    EXPECT_EQ(Resources::Load<TextAsset>("../assets/Texts/a_first"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("/etc/hostname"), nullptr);
    EXPECT_TRUE(engine.core().resources().exists("Prefabs/Slime"));

    // kept is the one reference outside the cache once texts is cleared, so C_upper alone survives
    // the unload, which does its work in the next step.
    std::shared_ptr<TextAsset> kept = texts[0];
    texts.clear();
    std::size_t before = engine.core().resources().cachedCount();
    AsyncOperation unload = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(unload.isDone());
    engine.step();
    EXPECT_TRUE(unload.isDone());
    EXPECT_EQ(engine.core().resources().cachedCount(), 1u);
    EXPECT_GT(before, 1u);
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/C_upper"), kept);
}

TEST_F(SceneTest, EngineReadsTheAssetsSettings) {
    const Settings& s = engine.core().settings();
    EXPECT_EQ(s.text("engine.firstScene"), "Title");
    // 60 is the fallback, so 30 can only have come from the settings file.
    EXPECT_EQ(s.integer("engine.targetFrameRate", 60), 30);
    EXPECT_EQ(s.integer("ads.fill"), 1);
}

TEST(EngineSettings, ABrokenOrMissingSettingsFileLeavesFallbacks) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("korvane-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "settings.json") << "{ not json"; }
    EngineConfig config;
    config.assetsRoot = dir;
    Engine broken(config);
    EXPECT_EQ(broken.settings().text("engine.firstScene"), "");
    EXPECT_EQ(broken.settings().integer("engine.targetFrameRate", 60), 60);
    // Removing the folder between the two engines lets one config cover both an unreadable file
    // and an absent one.
    std::filesystem::remove_all(dir);
    Engine none(config);
    EXPECT_EQ(none.settings().text("engine.firstScene"), "");
}
