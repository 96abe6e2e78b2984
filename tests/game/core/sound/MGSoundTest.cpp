/*
 * Drives the sound singleton inside a headless engine whose frames advance only when a test steps
 * it, so a fade can be checked at an exact frame. Each test takes the singleton, calls it and
 * reads its public sources and indexes back. Music goes through a pair of sources with its own
 * index; effects rotate through a larger pool with another index; champion effects have a source
 * of their own. The on/off switches are static and shared by the whole process, so the fixture
 * resets them before each test.
 */
#include "core/sound/MGSound.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/CoreTypes.h"
#include "core/registry/Environments.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/store/PlayerPrefs.h"

namespace {

// The real template and sound manifest under assets/, the preference store in a fresh folder.
class MGSoundTest : public testing::Test {
protected:
    void SetUp() override {
        platform::registerAudioTypes();
        CoreTypes::registerAll();
        // The process id keeps the folders of test processes running side by side apart.
        dir_ = std::filesystem::temp_directory_path() / ("korvane-sound-" + std::to_string(::getpid()));
        // An earlier process with the same id may have left its folder behind; stored switches
        // from it would change what init() reads.
        std::filesystem::remove_all(dir_);
        platform::store::PlayerPrefs::Open(dir_);
        // Statics outlive a test: the music and switch tests turn music off, and later tests would
        // play nothing without this reset.
        Environments::_bgmOn = 1;
        Environments::_effOn = 1;
        engine.step();
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, so it no longer works on files that
        // are about to go.
        platform::store::PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
    }

    // At 60 frames a second, 60 steps are one second of game time; the fade test's numbers depend
    // on this rate. As a member, the engine exists before SetUp and outlives TearDown.
    platform::HeadlessEngine engine{.seed = 1, .frameRate = 60};
    std::filesystem::path dir_;
};

// A source without a clip gives an empty name, so a comparison fails cleanly instead of going
// through a null clip.
std::string clipName(const platform::Ref<platform::AudioSource>& source) {
    return source->clip() ? source->clip()->name : "";
}

TEST_F(MGSoundTest, MadeFromItsTemplateOnce) {
    MGSound& sound = MGSound::instance();
    EXPECT_EQ(&MGSound::instance(), &sound);
    EXPECT_EQ(sound._bgmSource.size(), 2u);
    // The one-shot test needs four sources: it fills 0 and 1 with loops, plays on 2 and expects
    // the index at 3, which a smaller pool would wrap to 0.
    EXPECT_GE(sound._effMaxNum, 4);
    EXPECT_EQ(sound._effSource.size(), static_cast<std::size_t>(sound._effMaxNum));
    EXPECT_TRUE(sound._bossEff.mySource);
    EXPECT_TRUE(sound._audioClipDic.count("BGM_Lobby"));
    EXPECT_TRUE(sound._audioClipDic.count("fx_click_02"));
    EXPECT_TRUE(sound.gameObject().persistent());

    // A second copy removes itself.
    platform::GameObject& copy = platform::Instantiate(sound.gameObject());
    // The copy is counted only after a frame has run, which gives it the chance to remove itself.
    engine.step();
    EXPECT_EQ(platform::FindObjectsOfType<MGSound>().size(), 1u);
    EXPECT_EQ(&MGSound::instance(), &sound);
    (void)copy;
}

TEST_F(MGSoundTest, SwitchesAreReadAndStoredOnce) {
    MGSound& sound = MGSound::instance();
    platform::store::PlayerPrefs::SetInt("EffOn", 0);
    Environments::_bgmOn = 0;
    sound.init();
    // The 0 set by hand is overwritten, so init() does not take the static as its input, while the
    // effect switch follows the stored 0.
    EXPECT_EQ(Environments::_bgmOn, 1);
    EXPECT_EQ(platform::store::PlayerPrefs::GetInt("BgmOn"), 1);
    EXPECT_EQ(Environments::_effOn, 0);
    // The clip is a known one, so the empty result comes from the switch and not from a failed
    // lookup.
    EXPECT_FALSE(sound.playEff("fx_click_02", 1, false));
    sound.PlayChampEff("Champ_Attack", 1);
    EXPECT_FALSE(sound._bossEff.mySource->isPlaying());
}

TEST_F(MGSoundTest, MusicAlternatesSourcesAndStaysWhenOff) {
    MGSound& sound = MGSound::instance();
    sound.playBgm("BGM_Lobby");
    // The index moves before playing: from 0 to 1 for the first track, then back to 0 for the
    // second.
    EXPECT_EQ(sound._bgmIdx, 1);
    EXPECT_EQ(clipName(sound._bgmSource[1]), "BGM_Lobby");
    EXPECT_TRUE(sound._bgmSource[1]->loop());
    sound.playBgm("BGM_Town");
    EXPECT_EQ(sound._bgmIdx, 0);
    EXPECT_EQ(clipName(sound._bgmSource[0]), "BGM_Town");

    // Switched off, a request changes neither the index nor the clip, and the track already
    // running goes on.
    Environments::_bgmOn = 0;
    sound.playBgm("BGM_Battle");
    EXPECT_EQ(sound._bgmIdx, 0);
    EXPECT_EQ(clipName(sound._bgmSource[0]), "BGM_Town");
    EXPECT_TRUE(sound._bgmSource[0]->isPlaying());

    // Stopping works while the switch is still off.
    sound.stopBgm();
    EXPECT_FALSE(sound._bgmSource[0]->isPlaying());
}

TEST_F(MGSoundTest, CrossFadeTakesOneSecondOfFrameTime) {
    MGSound& sound = MGSound::instance();
    sound.playBgm("BGM_Lobby");
    // Ninety frames are 1.5 seconds, so the first track's own fade is over before the second
    // begins.
    engine.step(90);
    sound.playBgm("BGM_Battle");  // the first fade step runs in this call
    auto& previous = sound._bgmSource[1];
    auto& current = sound._bgmSource[0];
    struct Case {
        int frames;  // frames after the call
        float previousVolume;
        float currentVolume;
    };
    // With t as seconds of fade, the outgoing volume is (1 - t) * 0.5 and the incoming one t. The
    // call itself makes one step, so 29 further frames give t = 30 / 60 and volumes of 0.25 and
    // 0.5.
    const Case cases[] = {
        {0, (1 - 1 / 60.0f) * 0.5f, 1 / 60.0f},
        {29, 0.25f, 0.5f},  // half a second of frames
        {59, 0, 1},         // one second
        {120, 0, 1},        // the fade has ended; both go on playing
    };
    int stepped = 0;
    for (const Case& c : cases) {
        // Frame counts in the table run from the call, so only the difference is stepped: 0, 29,
        // 30, then 61.
        engine.step(c.frames - stepped);
        stepped = c.frames;
        EXPECT_NEAR(previous->volume(), c.previousVolume, 1e-5) << c.frames;
        EXPECT_NEAR(current->volume(), c.currentVolume, 1e-5) << c.frames;
    }
    // The faded-out source is silent but not stopped.
    EXPECT_TRUE(previous->isPlaying());
    EXPECT_TRUE(current->isPlaying());
}

TEST_F(MGSoundTest, OneShotsSkipLoopingSources) {
    MGSound& sound = MGSound::instance();
    // Both loops start at volume 0; what keeps one-shots off them is the loop flag, not how loud
    // they are.
    auto loop0 = sound.playEff("worker_gold", 0, true);
    auto loop1 = sound.playEff("worker_wood", 0, true);
    ASSERT_TRUE(loop0 && loop1);
    EXPECT_EQ(loop0->mySource, sound._effSource[0].mySource);
    EXPECT_EQ(loop1->mySource, sound._effSource[1].mySource);

    // Pulling the index back to 0 makes the search pass both loops before it reaches source 2; the
    // index then points one past the source used.
    sound._effIdx = 0;
    auto shot = sound.playEff("fx_click_02", 0.7f, false);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->mySource, sound._effSource[2].mySource);
    EXPECT_EQ(sound._effIdx, 3);
    EXPECT_FALSE(shot->mySource->loop());
    EXPECT_FLOAT_EQ(shot->mySource->volume(), 0.7f);
    EXPECT_EQ(clipName(sound._effSource[0].mySource), "worker_gold");  // the loop goes on

    // A looping request takes the source at the index, looping or not.
    sound._effIdx = 0;
    auto replaced = sound.playEff("worker_jewel", 0, true);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->mySource, sound._effSource[0].mySource);
    EXPECT_EQ(clipName(sound._effSource[0].mySource), "worker_jewel");
    EXPECT_EQ(sound._effIdx, 1);

    // The kept channel changes its volume.
    loop1->mySource->setVolume(0.3f);
    // The returned channel shares its source with the pool entry, so a change made through one is
    // seen through the other.
    EXPECT_FLOAT_EQ(sound._effSource[1].mySource->volume(), 0.3f);
}

TEST_F(MGSoundTest, OneShotIsDroppedWhenEverySourceLoops) {
    MGSound& sound = MGSound::instance();
    for (int i = 0; i < sound._effMaxNum; ++i) ASSERT_TRUE(sound.playEff("worker_gold", 0, true));
    // A start in the middle makes the search go round the pool and end without a free source. The
    // index staying at 2 shows that a dropped request does not move the rotation.
    sound._effIdx = 2;
    EXPECT_FALSE(sound.playEff("fx_click_02", 1, false));
    EXPECT_EQ(sound._effIdx, 2);
    for (const EffectSource& s : sound._effSource) EXPECT_EQ(clipName(s.mySource), "worker_gold");
}

TEST_F(MGSoundTest, RotationWrapsAndUnknownClipsPlayNothing) {
    MGSound& sound = MGSound::instance();
    // From the last source the index wraps to 0 rather than running past the end of the pool.
    sound._effIdx = sound._effMaxNum - 1;
    auto last = sound.playEff("effect_etc_coin", 1, false);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->mySource, sound._effSource.back().mySource);
    EXPECT_EQ(sound._effIdx, 0);

    // An unknown clip gives an empty result and leaves the index alone, so it uses up no turn in
    // the rotation.
    EXPECT_FALSE(sound.playEff("no_such_clip", 1, false));
    EXPECT_EQ(sound._effIdx, 0);
}

TEST_F(MGSoundTest, ChampionEffectsPlayOnceOnTheirSource) {
    MGSound& sound = MGSound::instance();
    sound.PlayChampEff("Champ_Heal", 0.8f);
    auto& boss = sound._bossEff.mySource;
    EXPECT_EQ(clipName(boss), "Champ_Heal");
    EXPECT_FALSE(boss->loop());
    EXPECT_FLOAT_EQ(boss->volume(), 0.8f);
    EXPECT_TRUE(boss->isPlaying());
    // The pool stays idle, so a champion effect cannot cut off a channel that playEff handed out.
    for (const EffectSource& s : sound._effSource) EXPECT_FALSE(s.mySource->isPlaying());
}

}  // namespace
