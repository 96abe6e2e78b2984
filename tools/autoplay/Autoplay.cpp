/*
 * Plays the game headless from its first scene, one fixed step a frame, and judges the run by its
 * event log, the logger and the state of the battle. runAutoplay turns down unusable options,
 * writes a save, builds the engine and hands over to Run. Run's loop steps the engine, reads the
 * frame's event lines, presses what is due, checks the watchdogs and takes screenshots. Wave
 * results come from the event lines, which also feed the hash of the run. The first fault ends the
 * loop and is the one reported.
 */
#include "tools/autoplay/Autoplay.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <fstream>
#include <mutex>
#include <string_view>

#include <fmt/format.h>

#include "battle/actors/CONCharacter.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle_ui/UIRootGame.h"
#include "boot/GameTypes.h"
#include "boot/MGScene.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEChampWaveData.h"
#include "lobby/BattleHandOver.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/FakeWallClock.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/Frontend.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/services/EngineServices.h"
#include "platform/settings/Settings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiDriver.h"
#include "tools/autoplay/BattleInvariants.h"

namespace {

// The fake wall clock starts at 2026-01-01 00:00 and moves with the frames.
constexpr double kClockStart = 1767225600.0;
// Used here only for the frame watchdog, 45 * 600 = 27000 frames; the engine's own rate comes from
// the settings.
constexpr double kHandheldBattleRate = 45;
// The watchdogs, in game seconds.
constexpr double kQuietSeconds = 60;
// Catches a wave that goes on having hits and spawns, and so never counts as quiet, but does not
// end.
constexpr double kLongestWave = 600;
constexpr double kLobbyBackSeconds = 30;
// And in frames, for a time scale of 0 or a run that no longer moves at all.
constexpr std::int64_t kStillFrames = static_cast<std::int64_t>(kHandheldBattleRate * 600);
constexpr std::int64_t kInvariantFrames = 100;
// How long the lobby stands before Battle is pressed, in unscaled seconds.
constexpr double kLobbyPause = 1.0;

// Object paths for UiDriver; they have to follow the names in the game's interface hierarchy.
const char* const kBattleButton = "UIRoot/UIRootLobby/Battle";
const char* const kSpeedButton = "UIRoot/UIRootGame/Speed/Button";

// Remembers the first log line that fails a run: any error, and the pool's warning that a kind has no
// list of its own.
class FaultSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Copies the text under the sink's lock, since a log call on another thread may be writing it.
    std::string fault() {
        std::lock_guard<std::mutex> lock(mutex_);
        return fault_;
    }

protected:
    // base_sink calls this with mutex_ already held, so locking it again here would deadlock.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const std::string_view text(msg.payload.data(), msg.payload.size());
        const bool fails =
            msg.level >= spdlog::level::err || text.find("has no pool list") != std::string_view::npos;
        // Later faults are dropped, as they are often only consequences of the first.
        if (fails && fault_.empty())
            fault_ = fmt::format("log {}: {}", spdlog::level::to_string_view(msg.level), text);
    }
    void flush_() override {}

private:
    std::string fault_;
};

// The sink on the default logger while it lives.
class FaultWatch {
public:
    // Keeps the logger as well as the sink, so the destructor undoes the change on this same
    // logger even if the default one has been replaced meanwhile.
    FaultWatch() : sink_(std::make_shared<FaultSink>()), logger_(spdlog::default_logger()) {
        logger_->sinks().push_back(sink_);
        // A logger set to err, critical or off would drop the pool warning before it reached the
        // sink, so the level comes down to warn for the lifetime of the watch. A more talkative
        // logger is left as it is.
        if (logger_->level() > spdlog::level::warn) {
            usualLevel_ = logger_->level();
            logger_->set_level(spdlog::level::warn);
        }
    }
    ~FaultWatch() {
        auto& sinks = logger_->sinks();
        std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(sink_));
        if (usualLevel_) logger_->set_level(*usualLevel_);
    }
    // A copy's destructor would take the shared sink off the logger while the other watch still
    // relied on it.
    FaultWatch(const FaultWatch&) = delete;
    FaultWatch& operator=(const FaultWatch&) = delete;
    std::string fault() const { return sink_->fault(); }

private:
    std::shared_ptr<FaultSink> sink_;
    std::shared_ptr<spdlog::logger> logger_;
    std::optional<spdlog::level::level_enum> usualLevel_;
};

// The settings file of the assets with the handheld device and the options' build type and advert fill
// laid over it; nothing else of the machine's environment reaches a run.
std::optional<platform::Settings> autoplaySettings(const AutoplayOptions& o, std::string& error) {
    std::map<std::string, std::string> over{{platform::Settings::environmentName("device.handheld"), "true"}};
    // An empty build type adds no entry, so the lookup finds nothing for it and the file's value
    // stands.
    if (!o.buildType.empty()) over[platform::Settings::environmentName("build.type")] = o.buildType;
    return platform::Settings::load(
        {o.assets / "settings.json", std::nullopt}, error,
        [over](const std::string& name) -> std::optional<std::string> {
            const auto found = over.find(name);
            return found == over.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
}

// Tells the current screen by a component of type T on the object behind `_addUiTs`; with no such
// object, no screen is showing.
template <class T>
bool showing() {
    platform::Transform* shown = MGScene::instance()._addUiTs.get();
    return shown != nullptr && shown->gameObject().GetComponent<T>() != nullptr;
}

// Finds a row by key or, if the whole name is a number, by Index: "3" matches Index 3, but "3a"
// can match only a key. The first row that fits wins, and null means none did.
const GDEChampWaveData* championRow(const std::string& name) {
    int index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    const bool numbered = error == std::errc() && end == name.data() + name.size();
    for (const GDEChampWaveData& row : DBLoader::champDts())
        if (row.Key() == name || (numbered && row.Index() == index)) return &row;
    return nullptr;
}

// The channel and text of an event-log line ("<frame> <channel> <text>").
std::pair<std::string_view, std::string_view> splitLine(std::string_view line) {
    // "120 death Orc Team2" gives "death" and "Orc Team2". A line without a space gives two empty
    // views, and one with a single space gives a channel and an empty text. The views point into
    // `line` and must not outlive it.
    const auto first = line.find(' ');
    if (first == std::string_view::npos) return {};
    const auto second = line.find(' ', first + 1);
    if (second == std::string_view::npos) return {line.substr(first + 1), {}};
    return {line.substr(first + 1, second - first - 1), line.substr(second + 1)};
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// One run, from the first frame to its result. It ends when a fault sets the status to 1 or when
// `done_` marks the last wave wanted. Options, stream, engine and clock are held by reference and
// must outlive it.
class Run {
public:
    Run(const AutoplayOptions& o, std::ostream& out, platform::Engine& engine, platform::FakeWallClock& clock)
        : o_(o), out_(out), engine_(engine), clock_(clock), driver_(engine), invariants_(engine) {}

    AutoplayResult play() {
        if (!o_.eventLog.empty()) {
            logFile_.open(o_.eventLog);
            if (!logFile_) return failed("the event log " + o_.eventLog.string() + " cannot be written");
        }
        platform::EventLog& log = engine_.service<platform::EventLog>();
        // Lines recorded before the first frame, such as those of the scene load, stay out of the
        // hash.
        log.clear();
        log.setOn(true);
        while (result_.status == 0 && !done_) {
            const double dt = engine_.time().fixedStep();
            engine_.step(dt);
            // The wall clock moves by the same unscaled step as the frame, so it depends on the
            // number of frames and not on the speed of the machine or the time scale.
            clock_.advance(dt);
            // Counted up every frame; moved() sets it back to 0 whenever something happens.
            ++stillFrames_;
            consume(log);
            // A result read from this frame's lines ends the run before another button is pressed.
            if (result_.status != 0 || done_) break;
            drive();
            watch();
            shoot();
        }
        log.setOn(false);
        result_.hash = hash_.value();
        result_.frames = engine_.time().frameCount();
        result_.gameSeconds = engine_.time().time();
        // Printed for a failed run too, so its hash and length can be compared with another run's.
        out_ << autoplayClosingLine(result_) << "\n";
        if (result_.status != 0) out_ << "fault: " << result_.fault << "\n";
        return result_;
    }

private:
    double now() const { return engine_.time().time(); }
    double unscaledNow() const { return engine_.time().unscaledTime(); }

    AutoplayResult failed(std::string why) {
        fail(std::move(why));
        return result_;
    }
    // Keeps the first fault; a later call changes nothing.
    void fail(std::string why) {
        if (result_.status != 0) return;
        result_.status = 1;
        result_.fault = std::move(why);
    }
    void moved() { stillFrames_ = 0; }

    // Every new event-log line: hashed, written and read for the wave's progress, then let go.
    void consume(platform::EventLog& log) {
        // A line that ends the run does not stop this loop, so the hash and the file take in the
        // whole frame.
        for (const std::string& line : log.lines()) {
            hash_.add(line);
            if (logFile_.is_open()) logFile_ << line << '\n';
            const auto [channel, text] = splitLine(line);
            if (channel == "spawn" || channel == "death" || channel == "hit" || channel == "dot" ||
                channel == "status") {
                lastProgress_ = now();
                moved();
            }
            // Deaths in Team2 are the kills; the leading space makes the team a word of its own at
            // the end of the text.
            if (channel == "death" && text.ends_with(" Team2")) ++kills_;
            if (channel == "wave" && startsWith(text, "wave ")) beginWave();
            if (channel == "stage" && (startsWith(text, "won") || startsWith(text, "lost")))
                endWave(text[0] == 'w');
        }
        log.clear();
    }

    // Called for a "wave" line and also by startBattle. Where both happen, the later call restarts
    // the clocks and the kill count. It also disarms the wait for the lobby, since a next wave is
    // as good as a return.
    void beginWave() {
        inWave_ = true;
        waveNumber_ = UserData::_myWaveData.idx;
        waveStart_ = lastProgress_ = now();
        kills_ = 0;
        resultAt_.reset();
        moved();
    }

    void endWave(bool won) {
        inWave_ = false;
        ++result_.wavesPlayed;
        result_.wavesWon += won ? 1 : 0;
        // Put together at once, while the castle and the heroes still stand as the result left
        // them.
        const std::string line =
            fmt::format("wave {} {} seconds {:.2f} kills {} castle {:.0f} heroes {}", waveNumber_,
                        won ? "won" : "lost", now() - waveStart_, kills_, castleHp(), heroesAlive());
        // Flushed with each wave, so a long run shows its progress as it goes.
        out_ << line << std::endl;
        result_.waveLines.push_back(line);
        checkInvariants();
        // Arms the watchdog that waits for the lobby or a next wave.
        resultAt_ = now();
        moved();
        // Stage and champion runs end at their first result, whatever `waves` says; an endless run
        // goes on until enough waves have a result, won or lost.
        if (result_.wavesPlayed >= o_.waves || o_.mode != AutoplayOptions::Mode::Endless) done_ = true;
    }

    static MGStage* stage() {
        MGGame* game = GameSceneClass::_gMGGame.get();
        return game ? game->_gStageManager.get() : nullptr;
    }
    // Gives 0 when there is no stage or the base is not a CONCharacter, so the wave line can be
    // written at any time.
    static float castleHp() {
        MGStage* s = stage();
        auto* castle = s ? dynamic_cast<CONCharacter*>(s->getBaseEntity(eTeam::Team1)) : nullptr;
        return castle ? castle->_myCurHP : 0.0f;
    }
    static int heroesAlive() {
        MGStage* s = stage();
        if (!s) return 0;
        int alive = 0;
        for (const auto& slot : s->_equipHeroEn) {
            auto* hero = dynamic_cast<CONCharacter*>(MGStage::live(slot));
            alive += hero && hero->_myCurHP > 0 ? 1 : 0;
        }
        return alive;
    }

    // What a player does next: in the lobby, after a pause, starts the battle; in the battle screen,
    // sets the speed.
    void drive() {
        // The lobby counts as standing only when its screen is up, its root is set and no stage is
        // running.
        if (showing<UIRootLobby>() && GameSceneClass::_gLobbyUiRoot && !Global::_bDuringStage) {
            if (!lobbySince_) {
                lobbySince_ = unscaledNow();
                resultAt_.reset();
                moved();
            }
            // Measured in unscaled time, so the pause is the same at every battle speed and passes
            // even at a time scale of 0.
            if (unscaledNow() - *lobbySince_ < kLobbyPause) return;
            if (battles_ == 0 && o_.inLobby) o_.inLobby(engine_);
            startBattle();
            return;
        }
        // Away from the lobby the mark is cleared, so the next return waits out its own pause.
        lobbySince_.reset();
        if (!showing<UIRootGame>() || UserData::_currentSpeedRateIdx == speedIndex_ ||
            !driver_.isShown(kSpeedButton))
            return;
        // Five presses go round the whole list.
        if (++speedPresses_ > 5)
            return fail(fmt::format("the speed button does not reach index {}; it stays at {}", speedIndex_,
                                    UserData::_currentSpeedRateIdx));
        // One press a frame, with the index read again before the next. From index 0 to 3, say,
        // this takes three frames if each press moves on by one. A sixth press in the same battle
        // is a fault.
        driver_.press(kSpeedButton);
    }

    void startBattle() {
        // Checked here, after the pause and before the new battle adds objects of its own.
        checkLiveObjects();
        if (result_.status != 0) return;
        speedPresses_ = 0;
        bool started = false;
        switch (o_.mode) {
            case AutoplayOptions::Mode::Endless:
                started = static_cast<bool>(driver_.press(kBattleButton));
                break;
            case AutoplayOptions::Mode::Stage: {
                StageData chosen;
                chosen.InitData(o_.stage, false, false);
                BattleHandOver::Args args;
                args.mode = BattleHandOver::Mode::Stage;
                args.stage = chosen;
                started = BattleHandOver::start(args);
                break;
            }
            case AutoplayOptions::Mode::Champion: {
                const GDEChampWaveData* row = championRow(o_.champion);
                if (!row) return fail("no ChampWave row " + o_.champion);
                // The arguments carry only the mode, so the chosen row and the champion flag have
                // to be set before the hand-over starts.
                UserData::_selectChampData = row;
                Global::_bDuringChampMode = true;
                BattleHandOver::Args args;
                args.mode = BattleHandOver::Mode::Champion;
                started = BattleHandOver::start(args);
                break;
            }
        }
        // The lobby mark stays set, so the next frame tries again. If no try succeeds, the frame
        // watchdog ends the run.
        if (!started) return;
        ++battles_;
        lobbySince_.reset();
        // A champion fight records no wave line of its own.
        beginWave();
        waveNumber_ = UserData::_myWaveData.idx;
    }

    // The live objects at every return to the lobby are those of the first return.
    void checkLiveObjects() {
        // The first lobby has no battle behind it; the count after battle 1 becomes the measure.
        // With 500 objects then, 503 after battle 2 is a fault.
        if (battles_ == 0) return;
        const std::size_t live = liveObjectCount(engine_);
        if (!firstReturnObjects_) {
            firstReturnObjects_ = live;
        } else if (live != *firstReturnObjects_) {
            fail(fmt::format("{} live objects in the lobby after battle {}; {} after the first", live,
                             battles_, *firstReturnObjects_));
        }
    }

    void checkInvariants() {
        const std::vector<std::string> faults = battleInvariantFaults(invariants_);
        if (faults.empty()) return;
        std::string joined;
        // Joins all the faults found with "; ", since only one fault text is kept for the run.
        for (const std::string& f : faults) joined += (joined.empty() ? "" : "; ") + f;
        fail("invariant: " + joined);
    }

    void watch() {
        // A logged error comes before the stall checks, as it says more about the cause than the
        // stall that may follow.
        if (const std::string logged = faults_.fault(); !logged.empty()) return fail(logged);
        // Every hundredth frame, besides the check at the end of each wave.
        if (engine_.time().frameCount() % kInvariantFrames == 0) checkInvariants();
        const double t = now();
        // With the last event at 100 seconds, the run fails once game time passes 160.
        if (inWave_ && t - lastProgress_ > kQuietSeconds)
            return fail(
                fmt::format("stall: wave {} has had no spawn, kill, hit or status change for {:.0f} game "
                            "seconds",
                            waveNumber_, kQuietSeconds));
        if (inWave_ && t - waveStart_ > kLongestWave)
            return fail(fmt::format("stall: wave {} has run {:.0f} game seconds", waveNumber_, kLongestWave));
        if (resultAt_ && t - *resultAt_ > kLobbyBackSeconds)
            return fail(
                fmt::format("stall: neither the lobby nor a next wave {:.0f} game seconds after the "
                            "result of wave {}",
                            kLobbyBackSeconds, waveNumber_));
        // The checks above count scaled game time and cannot fire while it stands still; this one
        // counts frames.
        if (stillFrames_ > kStillFrames)
            return fail(fmt::format("stall: {} frames without progress (time scale {})", kStillFrames,
                                    platform::Time::timeScale()));
    }

    void shoot() {
        // Takes every shot that is due in this frame, in list order. The list has to rise in time:
        // with 10 before 5, the second would wait until 10 seconds as well.
        while (nextShot_ < o_.screenshots.size() && now() >= o_.screenshots[nextShot_].gameSeconds) {
            const AutoplayOptions::Screenshot& shot = o_.screenshots[nextShot_++];
            std::string error;
            // Loaded only when a shot is due, so a run without screenshots does not need the
            // module.
            platform::Frontend* frontend = platform::Frontend::load(error);
            if (!frontend) return fail("no screenshot without the frontend module: " + error);
            if (!frontend->saveScreenshot(engine_, shot.file))
                return fail("the screenshot " + shot.file.string() + " was not written");
        }
    }

public:
    // The index of the speed button to aim for; runAutoplay sets it before play().
    int speedIndex_ = 1;

private:
    const AutoplayOptions& o_;
    std::ostream& out_;
    platform::Engine& engine_;
    platform::FakeWallClock& clock_;
    platform::UiDriver driver_;
    BattleInvariantState invariants_;
    // Listens from construction on, so errors logged while the first scene loads also fail the
    // run.
    FaultWatch faults_;
    std::ofstream logFile_;
    platform::EventLog::LineHash hash_;
    AutoplayResult result_;
    bool done_ = false;
    bool inWave_ = false;
    int waveNumber_ = 0;
    int kills_ = 0;
    int battles_ = 0;
    int speedPresses_ = 0;
    double waveStart_ = 0;
    double lastProgress_ = 0;
    // Set only between a wave's result and the next wave or the lobby.
    std::optional<double> resultAt_;
    std::optional<double> lobbySince_;
    // Empty until the lobby is reached after the first battle.
    std::optional<std::size_t> firstReturnObjects_;
    std::int64_t stillFrames_ = 0;
    std::size_t nextShot_ = 0;
};

}  // namespace

// Exact comparison works because these values have exact binary forms. No scale leads to index 2,
// so 2.0 gives none.
std::optional<int> autoplaySpeedIndex(float timeScale) {
    if (timeScale == 1.0f) return 0;
    if (timeScale == 1.5f) return 1;
    if (timeScale == 2.5f) return 3;
    if (timeScale == 3.0f) return 4;
    return std::nullopt;
}

std::string autoplayClosingLine(const AutoplayResult& result) {
    return fmt::format("hash {:016x} frames {} game-seconds {:.3f}", result.hash, result.frames,
                       result.gameSeconds);
}

// The refusals come in order of cost and before the engine exists; a refused result has status 1
// and prints nothing to `out`.
AutoplayResult runAutoplay(const AutoplayOptions& o, std::ostream& out) {
    AutoplayResult refused;
    refused.status = 1;
    const std::optional<int> speedIndex = autoplaySpeedIndex(o.speed);
    if (!speedIndex) {
        refused.fault = fmt::format("the speed {} is none of 1, 1.5, 2.5 and 3", o.speed);
        return refused;
    }
    // 1 and 1.5 have the indices 0 and 1 and pass; 2.5 and 3 have 3 and 4 and are refused.
    if (o.save == AutoplaySave::Fresh && *speedIndex > 1) {
        refused.fault =
            fmt::format("the speed {} needs a boost a fresh save does not hold; use 1 or 1.5", o.speed);
        return refused;
    }
    std::error_code ec;
    // A missing folder passes the first test and an empty one the second. The error_code overloads
    // report a file system error without throwing.
    if (std::filesystem::exists(o.dataDir, ec) && !std::filesystem::is_empty(o.dataDir, ec)) {
        refused.fault =
            "the data folder " + o.dataDir.string() + " is not empty; the autoplay writes its own save";
        return refused;
    }
    std::string error;
    std::optional<platform::Settings> settings = autoplaySettings(o, error);
    if (!settings) {
        refused.fault = error;
        return refused;
    }
    // The save has to be in place before the engine is built on the same data folder.
    if (!writeAutoplaySave(o.save, o.speed, o.dataDir, o.assets,
                           settings->text("serial.libraryName", "Korvane"), error)) {
        refused.fault = error;
        return refused;
    }

    // Declared before the engine, which gets a pointer to it, and so destroyed after it.
    platform::FakeWallClock clock(kClockStart);
    platform::EngineConfig config;
    config.seed = o.seed;
    config.targetFrameRate = static_cast<int>(settings->integer("engine.targetFrameRate", 60));
    config.clock = &clock;
    config.assetsRoot = o.assets;
    config.dataDir = o.dataDir;
    // Read before the settings are moved into the config, as they can no longer be relied on
    // afterwards.
    const std::string firstScene = settings->text("engine.firstScene", "MainScene");
    const double showSeconds = settings->number("adverts.headlessShowSeconds", 0);
    config.settings = std::move(*settings);
    AutoplayResult result;
    {
        // The block destroys the run and then the engine before PlayerPrefs is closed below.
        platform::Engine engine(config);
        platform::PlatformRuntime::install(engine);
        GameTypes::registerAll();
        platform::AdScripts& adverts = platform::EngineServices::current().adverts().scripts();
        adverts.rewarded.showSeconds = adverts.interstitial.showSeconds = showSeconds;
        // Without a choice in the options, the interstitial script's fills stay as they are.
        if (o.interstitialFill) adverts.interstitial.fills = {*o.interstitialFill};
        // Built before the first scene loads so that its log watch is already listening.
        Run run(o, out, engine, clock);
        run.speedIndex_ = *speedIndex;
        if (!engine.scenes().loadNow(firstScene)) {
            refused.fault = "the first scene " + firstScene + " cannot be loaded";
            return refused;
        }
        result = run.play();
    }
    platform::store::PlayerPrefs::Close();
    return result;
}
