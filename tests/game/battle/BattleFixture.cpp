/*
 * Prepares a battle for a test and drives it. SetUp() registers component types and loads tables
 * and prefabs; startBattle() stores the save and the selections before enterLobby() builds the
 * game from those prefabs, then may start the wave. Tests advance it with runUntil() and read the
 * outcome from the log through channel() and count(). Much of the state is global, so it outlives
 * a single call.
 */
#include "tests/game/battle/BattleFixture.h"

#include "tests/support/TestJson.h"
#include "tools/autoplay/AutoplaySaves.h"

// Types are registered before the prefabs are loaded, because templates name their components by
// type.
void BattleFixture::SetUp() {
    PlayerStateFixture::SetUp();
    platform::registerAnimationTypes();
    platform::RenderTypes::registerAll();
    platform::UiTypes::registerAll();
    BattleTypes::registerAll();
    CombatantsTypes::registerAll();
    BattleUiTypes::registerAll();
    // The battle screen's labels.
    CoreTypes::registerAll();
    platform::registerAudioTypes();
    platform::TypeRegistry::add<MGSound>();
    appendTablesFromText(kBattleTables);
    DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/Game"));
}

void BattleFixture::TearDown() {
    // Cleared only if it still points at this fixture's own member, which is about to go; a flow
    // set by the test is left alone.
    if (GameSceneClass::_gSceneFlow == &sceneFlow) GameSceneClass::_gSceneFlow = nullptr;
    PlayerStateFixture::TearDown();
}

MGGame& BattleFixture::startBattle(const BattleSetup& setup) {
    // Seeded before any object is made, so random numbers drawn during creation already follow the
    // seed.
    engine.core().random().setSeed(setup.seed);
    engine.core().time().setTargetFrameRate(setup.frameRate);
    SavedBattle saved;
    saved.waveIndex = setup.waveIndex;
    saved.gateLevel = setup.gateLevel;
    saved.minionLevels.fill(setup.minionLevel);
    saved.heroDeck = setup.heroDeck;
    saved.towerDeck = setup.towerDeck;
    saved.autoBattle = setup.autoBattle;
    saved.playSpeedIdx = setup.playSpeedIdx;
    storeSavedBattle(saved);
    UserStageData::_selectStage = setup.selectedStage;
    UserData::_selectChampData = setup.champion;
    // Emptied here so that channel() and count() see only lines from this battle on.
    log().clear();
    log().setOn(true);
    MGGame& game = enterLobby();
    if (setup.startWave) startWave(game);
    return game;
}

// Without a selected stage the arguments keep their default mode.
void BattleFixture::startWave(MGGame&) {
    BattleHandOver::Args args;
    if (UserStageData::_selectStage) {
        args.mode = BattleHandOver::Mode::Stage;
        args.stage = UserStageData::_selectStage;
    }
    handOver(args);
}

// A scene flow the test has already set is used; the fixture's own steps in only when there is
// none.
void BattleFixture::handOver(const BattleHandOver::Args& args) {
    if (!GameSceneClass::_gSceneFlow) GameSceneClass::_gSceneFlow = &sceneFlow;
    ASSERT_TRUE(BattleHandOver::start(args));
}

// Both prefabs must be registered, as at() throws for a missing kind, and the manager's root
// object must carry the MGGame.
MGGame& BattleFixture::enterLobby() {
    Global::_prefabDic.at(ePrefabs::PoolManager)->instantiate(engine.core());
    platform::GameObject& root = Global::_prefabDic.at(ePrefabs::GameManager)->instantiate(engine.core());
    return *root.GetComponent<MGGame>();
}

// Only x is replaced; the height and depth given at creation stay. Null when no character was
// made.
CONEntity* BattleFixture::spawn(ePrefabs kind, eTeam team, float x) {
    CONEntity* actor = teams().createTeamCharacter(kind, team);
    if (!actor) return nullptr;
    const platform::Vector3 at = actor->transform().position();
    actor->setPosition(x, at.y, at.z);
    return actor;
}

// The condition is tested before the first step, so one that already holds costs no frame. Running
// out of time records a non-fatal failure and returns false, leaving the caller to stop.
bool BattleFixture::runUntil(const std::function<bool()>& predicate, double maxSeconds) {
    const double end = engine.core().time().unscaledTime() + maxSeconds;
    while (!predicate()) {
        // The small margin absorbs rounding in the summed frame times, which could otherwise allow
        // one frame too many.
        if (engine.core().time().unscaledTime() + 1e-9 >= end) {
            ADD_FAILURE() << "not reached within " << maxSeconds << " s; the log ends:\n" << log().tail(30);
            return false;
        }
        engine.step();
    }
    return true;
}

// The name must stand between spaces: for "screen", a line such as "12 screen UIRootGame" yields
// "UIRootGame".
std::vector<std::string> BattleFixture::channel(const std::string& name) const {
    std::vector<std::string> found;
    const std::string tag = " " + name + " ";
    for (const std::string& line : log().lines()) {
        const auto at = line.find(tag);
        if (at != std::string::npos) found.push_back(line.substr(at + tag.size()));
    }
    return found;
}

// Counts lines, so a text found twice in one line counts once.
int BattleFixture::count(const std::string& name, const std::string& text) const {
    int n = 0;
    for (const std::string& line : channel(name)) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

void BattleFixture::addTemplate(ePrefabs kind, const std::string& json) {
    auto made = engine.core().resources().compileTemplate(testjson::parse(json), "test", "Test/Template");
    std::shared_ptr<const platform::Template>& registered = Global::_prefabDic[kind];
    // Compared before the slot is overwritten. Adding the same content again keeps the pooled
    // objects; changed content empties that kind's pool list, or objects built from the old
    // template would be handed out.
    const bool changed = !registered || registered->resolved() != made->resolved();
    registered = std::move(made);
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!changed || !pool) return;
    if (auto listed = pool->_poolListDic.find(kind); listed != pool->_poolListDic.end())
        listed->second.clear();
}

// The strings are pasted into the JSON unescaped, so `type` must be a plain name.
void BattleFixture::addCharacter(ePrefabs kind, const std::string& type) {
    const std::string name = EnumName(kind);
    addTemplate(kind, R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
                          R"(", "fields": {"_myKind": ")" + name + R"("}}], "children": )" + kCharacterAreas +
                          "}");
}

// `children` is inserted as it is and has to be valid JSON already, such as "[]".
std::string BattleFixture::entityJson(const std::string& kindName, const std::string& children) {
    return R"({"name": ")" + kindName + R"(", "components": [{"type": "CONEntity", "fields": {"_myKind": ")" +
           kindName + R"("}}], "children": )" + children + "}";
}

void BattleFixture::appendTablesFromText(const std::string& text) {
    platform::TableReader reader(std::filesystem::path("unused"));
    reader.LoadText("test_data", text);
    DBLoader::Load(reader);
}

// Plays one entry per input phase and does nothing once they run out. A second call replaces
// whatever is left of the first script.
void BattleFixture::scriptInput(std::deque<std::function<void(platform::InputState&)>> frames) {
    script_ = std::move(frames);
    inputHook_ = engine.core().hooks().add(
        platform::FramePhase::Input,
        [this] {
            if (script_.empty()) return;
            script_.front()(engine.core().service<platform::InputState>());
            script_.pop_front();
        },
        INT_MIN + 1);
}
