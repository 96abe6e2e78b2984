/*
 * Tests the skeleton components on top of the engine: how template fields become a starting
 * animation, which clock moves them, and how skins and slot tints behave. The tests load the
 * Knight fixture, call initialize once the skeleton is chosen, and then step the engine or change
 * the look directly. Template values go through the same field parsers a template load uses, with
 * a context that throws its message on failure.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Time.h"
#include "tests/platform/FieldTestContext.h"
#include "tests/platform/anim/AnimData.h"

using namespace platform;

using korvane_test::FieldTestContext;
using korvane_test::setField;

TEST(SkeletonComponent, TemplateFieldsGiveTheStartingAnimation) {
    HeadlessEngine engine{.assets = animTestAssets()};
    auto skeleton = engine.spawn<SkeletonAnimation>("Knight");
    setField(*skeleton, "skeleton", "Knight");
    setField(*skeleton, "animationName", "Idle");
    setField(*skeleton, "loop", true);
    setField(*skeleton, "skin", "Gold");
    setField(*skeleton, "timeScale", 2);
    // The fields are only stored until this call, which applies the animation, skin and loop flag
    // together, so they have to be set first.
    skeleton->initialize();
    EXPECT_EQ(skeleton->skeletonName(), "Knight");
    EXPECT_EQ(skeleton->currentAnimation(), "Idle");
    EXPECT_EQ(skeleton->skin(), "Gold");
    EXPECT_EQ(skeleton->timeScale(), 2.0f);
    engine.step(15);  // 0.25 s at double speed
    EXPECT_NEAR(skeleton->currentTime(), 0.5f, 1e-4);

    FieldTestContext ctx;
    const TypeInfo::Field* field = skeleton->typeInfo()->findField("skeleton");
    try {
        // The error comes from parse itself, before there is anything to write into a component,
        // so a bad name fails while a template is being read.
        field->parse("Dragon", ctx);
        ADD_FAILURE() << "a missing skeleton was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no asset \"Dragon\" (Skeletons/Dragon.skel.json)");
    }
    // This path would lead back to the existing Knight file, so it is the form of the name that is
    // refused, not a missing asset.
    EXPECT_THROW(field->parse("../Skeletons/Knight", ctx), std::runtime_error);
}

TEST(SkeletonComponent, AdvancesInUpdateByScaledOrUnscaledTime) {
    HeadlessEngine engine{.frameRate = 10, .assets = animTestAssets()};
    auto world = engine.spawn<SkeletonAnimation>("World");
    auto ui = engine.spawn<SkeletonGraphic>("Ui");
    ui->setUnscaledTime(true);
    std::vector<std::string> events;
    // The casts give both pointers the base type, as a braced list needs a single element type.
    for (SkeletonComponent* s :
         {static_cast<SkeletonComponent*>(world.get()), static_cast<SkeletonComponent*>(ui.get())}) {
        ASSERT_TRUE(s->setSkeleton("Knight"));
        s->initialize();
        s->SetAnimation("Attack", false);
        // s is captured by value because the loop variable is gone by the time the handler runs.
        s->setEventHandler([&events, s](const TrackEntry&, const SkeletonEvent& e) {
            events.push_back(s->name() + " " + e.name);
        });
    }
    Time::setTimeScale(0);
    engine.step(6);
    // World advances by 0 and reports only the event at time 0. Ui runs on unscaled time, covers
    // about 0.6 s and reaches Attack_Shoot too.
    EXPECT_EQ(events, (std::vector<std::string>{"World Attack_Start", "Ui Attack_Start", "Ui Attack_Shoot"}));
    EXPECT_EQ(world->currentTime(), 0.0f);
}

TEST(SkeletonComponent, SkinAndSlotTintsResetToTheSetupPose) {
    HeadlessEngine engine{.assets = animTestAssets()};
    auto skeleton = engine.spawn<SkeletonAnimation>();
    ASSERT_TRUE(skeleton->setSkeleton("Knight"));
    // A refused name leaves Knight in place, and the rest of the test goes on with it.
    EXPECT_FALSE(skeleton->setSkeleton("Dragon"));
    skeleton->initialize();
    EXPECT_EQ(skeleton->skin(), "default");
    EXPECT_FALSE(skeleton->setSkin("Silver"));
    EXPECT_TRUE(skeleton->setSkin("Gold"));
    EXPECT_EQ(skeleton->slotColor("sword"), Color(1, 0.5f, 0.5f, 1));
    EXPECT_TRUE(skeleton->setSlotColor("body", Color(1, 0, 0, 1)));
    EXPECT_FALSE(skeleton->setSlotColor("shield", Color(1, 0, 0, 1)));
    EXPECT_EQ(skeleton->slotColor("body"), Color(1, 0, 0, 1));
    // Drops the tint set on the body but keeps the chosen skin.
    skeleton->setToSetupPose();
    EXPECT_EQ(skeleton->slotColor("body"), Color::white());
    EXPECT_EQ(skeleton->skin(), "Gold");
    // An unknown slot reads as white, so white alone doesn't show that a slot exists.
    EXPECT_EQ(skeleton->slotColor("shield"), Color::white());
}
