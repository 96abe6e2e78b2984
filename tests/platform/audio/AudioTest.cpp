/*
 * Tests sound playback mostly without a device: an AudioSource sends commands to the mixer, whose
 * recorder backend logs them, and the tests compare that log as lines of text. Whether a source is
 * playing follows from the clip durations in the manifest and the frames stepped, at 0.1 s a
 * frame. Manifest parsing is tested on files written to a fresh folder. One test replaces the
 * recorder with the SDL backend on SDL's dummy driver, using a WAV file it writes itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Time.h"
#include "platform/sound/SdlAudioBackend.h"
#include "tests/platform/FieldTestContext.h"
#include "tests/platform/TestDir.h"

using namespace platform;
using Kind = AudioCommand::Kind;

namespace {

std::string soundAssets() {
    return std::string(KORVANE_SOURCE_DIR) + "/tests/platform/audio/data";
}

// A source in an engine that uses the test sounds. The log belongs to that engine's mixer, so a
// new Speaker starts with an empty one.
struct Speaker {
    HeadlessEngine engine{.frameRate = 10, .assets = soundAssets()};
    Ref<AudioSource> source = engine.spawn<AudioSource>("Bgm");
    // Valid only while the recorder is the mixer's backend; after setBackend with another one,
    // recorder() returns null.
    RecorderBackend& log() const { return *engine.core().service<AudioMixer>().recorder(); }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& c : log().commands()) {
            // Gives lines such as "play BGM_Lobby 100 loop", with the volume cut to a whole
            // percentage.
            out.push_back(std::string(audioCommandName(c.kind)) + " " + c.clip + " " +
                          std::to_string(static_cast<int>(c.volume * 100)) + (c.loop ? " loop" : ""));
        }
        return out;
    }
};

}  // namespace

TEST(AudioSource, SilentClipsLastTheirDurationOnUnscaledTime) {
    Speaker s;
    ASSERT_TRUE(s.source->setClip("effect_etc_summon"));
    s.source->Play();
    Time::setTimeScale(0);  // a paused game keeps its sounds
    // 0.4 s of the 0.5 s clip; the next frame ends it.
    s.engine.step(4);
    EXPECT_TRUE(s.source->isPlaying());
    s.engine.step();
    EXPECT_FALSE(s.source->isPlaying());

    s.source->setClip("BGM_Lobby");  // its file is missing: silent, still two seconds long
    s.source->setLoop(true);
    s.source->Play();
    s.engine.step(25);
    EXPECT_TRUE(s.source->isPlaying());
    // 25 frames are 2.5 s, one round of the two-second loop and 0.5 s of the next.
    EXPECT_NEAR(s.source->time(), 0.5f, 1e-4);
    // The first clip ran out by itself, and that sends no stop command.
    EXPECT_EQ(s.lines(), (std::vector<std::string>{"play effect_etc_summon 100", "play BGM_Lobby 100 loop"}));
}

TEST(AudioSource, RecorderLogsPlayStopVolumeAndOneShots) {
    Speaker s;
    s.source->setClip("BGM_Lobby");
    // Logged even though nothing is playing yet, which is why the expected list opens with a
    // volume line.
    s.source->setVolume(0.6f);
    s.source->Play();
    s.source->setVolume(0.6f);  // no change, nothing sent
    s.source->setVolume(1.5f);  // clamped
    s.engine.step();
    s.source->Stop();
    s.source->Stop();  // already stopped
    EXPECT_FALSE(s.source->isPlaying());
    // A one-shot alone makes the source count as playing. Its logged 50 is the 0.5 given here
    // times the source's volume, by now clamped to 1.
    s.source->PlayOneShot(SoundLibrary::find("kv_sfx_etc_intro"), 0.5f);
    EXPECT_TRUE(s.source->isPlaying());
    s.engine.step(3);
    EXPECT_FALSE(s.source->isPlaying());
    s.source->Play();
    s.source->gameObject().SetActive(false);  // disabling stops it
    EXPECT_EQ(s.lines(),
              (std::vector<std::string>{"volume BGM_Lobby 60", "play BGM_Lobby 60", "volume BGM_Lobby 100",
                                        "stop BGM_Lobby 100", "one-shot kv_sfx_etc_intro 50",
                                        "play BGM_Lobby 100", "stop BGM_Lobby 100"}));
    EXPECT_EQ(s.log().count(Kind::Play, "BGM_Lobby"), 2);
    EXPECT_EQ(s.log().commands().front().source, "Bgm");
    // Entry 3 is the stop, sent after a single step, so its frame is 1.
    EXPECT_EQ(s.log().commands()[3].frame, 1);
}

TEST(AudioSource, ClipFieldNamesAManifestClip) {
    Speaker s;
    // The template route reports an unknown clip by throwing, while setClip returns false for the
    // same name.
    korvane_test::setField(*s.source, "clip", "effect_etc_summon");
    EXPECT_EQ(s.source->clip()->duration, 0.5f);
    try {
        korvane_test::setField(*s.source, "clip", "BGM_Nowhere");
        ADD_FAILURE() << "an unknown clip was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no sound clip \"BGM_Nowhere\" in Sound/manifest.json");
    }
    EXPECT_FALSE(s.source->setClip("BGM_Nowhere"));
    // The clip from the start of the test doesn't survive the failed setClip; otherwise this would
    // log a play.
    s.source->Play();  // no clip: nothing
    EXPECT_TRUE(s.log().commands().empty());
}

TEST(SoundLibrary, BadManifestsAreRejected) {
    const std::filesystem::path dir = korvane_test::freshTestDir();
    struct Case {
        const char* json;
        const char* message;
    };
    // A file must be a bare name inside the Sound folder, so both a path through the parent folder
    // and an absolute one are refused. The error index points at the offending entry: for a
    // duplicate that is the second one.
    const Case cases[] = {
        {R"({"clips": [{"name": "a", "duration": 1, "file": "../secret.wav"}]})",
         "clips[0].file: expected a plain file name in the Sound folder"},
        {R"({"clips": [{"name": "a", "duration": 1, "file": "/etc/passwd"}]})",
         "clips[0].file: expected a plain file name in the Sound folder"},
        {R"({"clips": [{"name": "a"}]})", "clips[0]: expected a duration of 0 or more"},
        {R"({"clips": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
         "clips[1]: clip \"a\" is listed twice"},
        {R"({"sounds": []})", "expected {\"clips\": [...]}"},
    };
    for (const Case& c : cases) {
        // The same file is overwritten for the next case. writeFile's stream is closed by the time
        // it returns, so the reader sees the complete text.
        const std::filesystem::path file = korvane_test::writeFile(dir / "manifest.json", c.json);
        try {
            SoundLibrary::readManifest(file);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

namespace {

// Writes a mono 16-bit PCM file at 22050 frames a second. WAV numbers are little-endian and the
// helpers copy them straight from memory, so this relies on a little-endian machine.
void writeWav(const std::filesystem::path& path, int frames) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes a frame: 2205 frames make 4410 bytes and last 0.1 s.
    const std::uint32_t bytes = static_cast<std::uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, plus the
    // samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(22050);
    u32(22050 * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // A sawtooth that repeats after 50 frames and peaks at 49 * 400 = 19600, within the range of a
    // signed 16-bit sample.
    for (int i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i % 50) * 400));
}

}  // namespace

TEST(SdlAudioBackend, PlaysClipsWithFilesOnTheDummyDevice) {
    // Has to come before open, as SDL reads the variable when it starts its audio. The test then
    // needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::filesystem::path dir = korvane_test::freshTestDir();
    std::filesystem::create_directories(dir / "Sound");
    writeWav(dir / "Sound" / "beep.wav", 2205);
    // One clip has a real WAV file, one points at a file that exists but isn't audio, and one has
    // no file at all.
    korvane_test::writeFile(dir / "Sound" / "manifest.json",
                            R"({"clips": [{"name": "beep", "duration": 0.1, "file": "beep.wav"},
                         {"name": "broken", "duration": 0.1, "file": "manifest.json"},
                         {"name": "quiet", "duration": 0.1}]})");
    HeadlessEngine engine{.frameRate = 10, .assets = dir.string()};
    AudioMixer& mixer = engine.core().service<AudioMixer>();
    std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::open();
    ASSERT_NE(device, nullptr);
    mixer.setBackend(std::move(device));
    EXPECT_EQ(mixer.recorder(), nullptr);
    auto source = engine.spawn<AudioSource>("Fx");
    // All three clips have to behave alike from the game's side, whether or not the device can
    // play them. Two frames are 0.2 s, longer than the 0.1 s clips, so it is the loop that keeps
    // the source playing.
    for (const char* clip : {"beep", "broken", "quiet"}) {
        ASSERT_TRUE(source->setClip(clip));
        source->setLoop(true);
        source->Play();
        source->PlayOneShot(source->clip());
        source->setVolume(0.3f);
        engine.step(2);
        EXPECT_TRUE(source->isPlaying());
        source->Stop();
    }
}

// A source silent for a while counts its clip and its one-shots again once played.
TEST(AudioSource, ASourceSilentForAWhileCountsAgainWhenPlayed) {
    Speaker s;
    ASSERT_TRUE(s.source->setClip("effect_etc_summon"));
    // These idle frames must not count towards the clip: after Play it still lasts four frames and
    // ends on the fifth, as 0.5 s requires.
    s.engine.step(3);
    s.source->Play();
    s.engine.step(4);
    EXPECT_TRUE(s.source->isPlaying());
    s.engine.step();
    EXPECT_FALSE(s.source->isPlaying());
    // The same check for a one-shot, after the source has fallen silent again.
    s.engine.step(3);
    s.source->PlayOneShot(s.source->clip());
    s.engine.step(4);
    EXPECT_TRUE(s.source->isPlaying());
    s.engine.step();
    EXPECT_FALSE(s.source->isPlaying());
}
