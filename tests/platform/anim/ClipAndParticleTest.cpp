/*
 * Checks named clips and particle systems by stepping a 10 frames a second engine, where one step
 * is 0.1 s, and reading their state between steps. The clip test follows one component through a
 * one-shot clip, a paused game and a looping clip. The particle test uses a parent and a child to
 * show which calls reach down the hierarchy. The last test looks up registered types by name and
 * compares their template fields with a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationTypes.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

using namespace platform;

TEST(ClipAnimation, PlaysByNameOnScaledTimeAndStopsAtTheEnd) {
    HeadlessEngine engine{.frameRate = 10};
    auto anim = engine.spawn<ClipAnimation>("Wp");
    anim->addClip({"WonderPoint_Up", 0.5f, false});
    anim->addClip({"Spin", 0.3f, true});
    EXPECT_FALSE(anim->Play());  // no default clip
    EXPECT_FALSE(anim->Play("Fly"));
    ASSERT_TRUE(anim->Play("WonderPoint_Up"));
    // Ten frames are a full second, twice the clip's length, so it would have ended if it ran on
    // unscaled time.
    Time::setTimeScale(0);
    engine.step(10);
    EXPECT_TRUE(anim->IsPlaying("WonderPoint_Up"));
    Time::setTimeScale(1);
    // 0.4 s of the 0.5 s clip; the fifth frame ends it.
    engine.step(4);
    EXPECT_TRUE(anim->isPlaying());
    engine.step();
    EXPECT_FALSE(anim->isPlaying());
    anim->Play("Spin");
    engine.step(7);
    EXPECT_TRUE(anim->IsPlaying("Spin"));
    // 0.7 s into a 0.3 s loop is two full rounds and 0.1 s.
    EXPECT_NEAR(anim->time(), 0.1f, 1e-5);
    // Stopping a clip by name does nothing to another one that is playing.
    anim->Stop("WonderPoint_Up");
    EXPECT_TRUE(anim->isPlaying());
    anim->Stop();
    EXPECT_EQ(anim->playingClip(), "");
}

TEST(ParticleSystem, PlayStopClearReachChildrenAndAOneShotEnds) {
    HeadlessEngine engine{.frameRate = 10};
    GameObject& root = engine.object("Fx");
    GameObject& child = engine.object("Sparks", &root.transform());
    auto& main = root.AddComponent<ParticleSystem>();
    auto& sparks = child.AddComponent<ParticleSystem>();
    EXPECT_TRUE(main.isPlaying());  // plays on awake
    main.Stop();
    main.Clear();
    EXPECT_FALSE(sparks.isPlaying());
    main.setLoop(false);
    main.setDuration(1);
    main.setEmission(10, 0.5f);
    // With false the child is left out; the plain Play further down starts it as well.
    main.Play(false);
    EXPECT_FALSE(sparks.isPlaying());
    // Ten frames use up the one-second duration, so emission ends, but particles born shortly
    // before are still out. Five more frames, 0.5 s, outlast them.
    engine.step(10);
    EXPECT_FALSE(main.isEmitting());
    EXPECT_TRUE(main.isPlaying());  // its last particles still live
    EXPECT_GT(main.particleCount(), 0);
    engine.step(5);
    EXPECT_FALSE(main.isPlaying());
    EXPECT_EQ(main.particleCount(), 0);

    main.Play();
    engine.step(3);
    EXPECT_GT(sparks.particleCount(), 0);
    main.Stop();
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_GT(sparks.particleCount(), 0);  // stopping keeps the particles out
    main.Clear();
    EXPECT_EQ(sparks.particleCount(), 0);
    main.Simulate(0.5f);
    // Simulate fills in the particles of the first half second without leaving the system running.
    EXPECT_FALSE(main.isPlaying());
    EXPECT_GT(main.particleCount(), 0);
}

TEST(AnimationTypes, RegisteredWithTheirTemplateFields) {
    registerAnimationTypes();
    registerAudioTypes();
    struct Case {
        const char* type;
        std::vector<std::string> fields;
    };
    // Names are compared in order, so adding, removing or moving a template field means changing
    // its row here.
    const Case cases[] = {
        {"SkeletonAnimation", {"skeleton", "animationName", "loop", "timeScale", "skin", "unscaledTime"}},
        {"SkeletonGraphic", {"skeleton", "animationName", "loop", "timeScale", "skin", "unscaledTime"}},
        {"Animator", {"controller", "unscaledTime"}},
        {"ClipAnimation", {"clips", "clip", "playAutomatically"}},
        {"ParticleSystem",
         {"duration", "loop", "playOnAwake", "startLifetime", "emissionRate", "maxParticles"}},
        {"AudioSource", {"clip", "loop", "volume", "playOnAwake"}},
    };
    for (const Case& c : cases) {
        const TypeInfo* type = TypeRegistry::find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        std::vector<std::string> names;
        for (const auto* f : type->allFields()) names.push_back(f->name);
        EXPECT_EQ(names, c.fields) << c.type;
    }
}
