/*
 * Loads prefab templates from the test assets and checks that component fields written there take
 * effect. The first test registers the types, loads the template, instantiates it and reads the
 * components of the root and its children. The second stops at the load, which has to fail when a
 * field names a missing skeleton.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateError.h"
#include "tests/platform/anim/AnimData.h"

using namespace platform;

TEST(AnimationTemplates, ComponentsTakeTheirFieldsFromATemplate) {
    // Registration comes before the load because the template refers to components by type name.
    registerAnimationTypes();
    registerAudioTypes();
    HeadlessEngine engine{.assets = animTestAssets()};
    auto knight = Resources::Load<Template>("Prefabs/Knight");
    ASSERT_TRUE(knight);
    GameObject& root = Instantiate(*knight);
    auto* skeleton = root.transform().Find("SpriteObject")->gameObject().GetComponent<SkeletonAnimation>();
    // Ends the test if the component is missing, as the next lines dereference it.
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->skeletonName(), "Knight");
    EXPECT_EQ(skeleton->currentAnimation(), "Idle");  // the starting animation, applied when it woke
    EXPECT_EQ(skeleton->skin(), "Gold");
    EXPECT_EQ(root.GetComponent<Animator>()->currentState().name, "Idle");
    EXPECT_EQ(root.GetComponent<AudioSource>()->clip()->name, "effect_sword");
    EXPECT_EQ(root.GetComponent<AudioSource>()->volume(), 0.5f);
    GameObject& fx = root.transform().Find("EffRoot")->gameObject();
    // A particle system plays on awake by default, so a silent one shows that the template's own
    // value arrived. The clip animation on the same object does start by itself.
    EXPECT_FALSE(fx.GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(fx.GetComponent<ParticleSystem>()->duration(), 2.0f);
    EXPECT_TRUE(fx.GetComponent<ClipAnimation>()->IsPlaying("WonderPoint_Up"));
}

TEST(AnimationTemplates, AMissingSkeletonFailsTheLoad) {
    registerAnimationTypes();
    HeadlessEngine engine{.assets = animTestAssets()};
    try {
        // No instance is made: the skeleton name is checked while the template is read.
        Resources::Load<Template>("Prefabs/BrokenKnight");
        ADD_FAILURE() << "a template with a missing skeleton loaded";
    } catch (const TemplateError& e) {
        // Searches for parts of the text because the loader adds context around the field's
        // message. Both the missing asset and the template's name have to be in it.
        EXPECT_NE(std::string(e.what()).find("no asset \"Dragon\" (Skeletons/Dragon.skel.json)"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("BrokenKnight"), std::string::npos) << e.what();
    }
}
