/*
 * Turns JSON templates into live objects and checks field values, child structure, listener
 * wiring, base overrides and the order of hooks. A test loads a template through Resources, passes
 * it to Instantiate, then reads components back by type and child path. Content errors are
 * expected to throw from the load, before anything is instantiated. Templates name component types
 * as strings, so the types must be registered before the first load.
 */
#include <gtest/gtest.h>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateError.h"
#include "tests/platform/engine/Recorder.h"
#include "tests/platform/engine/TestComponents.h"

using namespace platform;

namespace {

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override { registerTestComponents(); }
    std::shared_ptr<Template> load(const char* path) { return Resources::Load<Template>(path); }

    HeadlessEngine engine{.assets = testAssets()};
};

}  // namespace

TEST_F(TemplateTest, ObjectsFieldsReferencesAndListenersComeFromTheFile) {
    auto popupTemplate = load("Prefabs/Popup");
    ASSERT_TRUE(popupTemplate);
    GameObject& root = Instantiate(*popupTemplate);
    auto* popup = root.GetComponent<TestPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(root.name(), "UIPopupQuit");
    EXPECT_EQ(root.transform().position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(root.transform().localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(popup->_title, "Quit?");
    EXPECT_EQ(popup->_mood, eTestMood::Angry);
    EXPECT_EQ(popup->_next.path(), "Prefabs/Slime");
    ASSERT_TRUE(popup->_scaleTs);
    // The file gives a child path; after instantiation the reference points at the Transform of
    // that child in the new tree.
    EXPECT_EQ(popup->_scaleTs->gameObject().path(), "UIPopupQuit/Frame");
    EXPECT_TRUE(popup->sawFrameInAwake);  // fields are set before any Awake

    Transform* no = root.transform().Find("Frame/NoButton");
    ASSERT_NE(no, nullptr);
    EXPECT_FALSE(no->gameObject().activeSelf());
    // YesButton has one listener and adds one entry. NoButton has two, OnClickButton and then
    // Close, hence "NoButton" followed by "close". NoButton is inactive, but click() just walks
    // the listener list, so its calls still go through.
    root.transform().Find("Frame/YesButton")->gameObject().GetComponent<TestButton>()->click();
    no->gameObject().GetComponent<TestButton>()->click();
    EXPECT_EQ(popup->clicks, (std::vector<std::string>{"YesButton", "NoButton", "close"}));
}

TEST_F(TemplateTest, ListenersWithoutArgumentTakeTheEventValue) {
    // The pointer from load() is a temporary that lives until the end of the full statement, so
    // the template stays valid throughout the call.
    GameObject& root = Instantiate(*load("Prefabs/Options"));
    EXPECT_EQ(root.name(), "Options");  // named after its file
    GameObject& sound = root.transform().Find("Sound")->gameObject();
    EXPECT_FALSE(sound.GetComponent<TestUnit>()->enabled());
    // One call reaches two SetSound listeners. The one without a stored argument receives the
    // event value true and logs "sound on"; the other keeps the false written in the file and logs
    // "sound off".
    sound.GetComponent<TestToggle>()->set(true);
    EXPECT_EQ(root.GetComponent<TestPopup>()->clicks, (std::vector<std::string>{"sound on", "sound off"}));
}

TEST_F(TemplateTest, BaseTemplatesAreOverriddenByChildPath) {
    auto slime = load("Prefabs/Slime");
    ASSERT_TRUE(slime);
    GameObject& g = Instantiate(*slime);
    EXPECT_EQ(g.name(), "SlimeGreen");
    auto* unit = g.GetComponent<TestUnit>();
    EXPECT_EQ(unit->_hp, 30);                                 // overridden
    EXPECT_EQ(unit->_speed, 1.5f);                            // kept from the base
    EXPECT_EQ(g.GetComponent<TestPopup>()->_title, "slime");  // added
    auto* hit = g.transform().Find("BeHitCollider")->gameObject().GetComponent<TestUnit>();
    EXPECT_EQ(hit->_hp, 1);
    EXPECT_EQ(hit->_speed, 2.0f);
    // An override can reach deeper than a direct child: Shadow lies two levels down and is
    // switched off here, while the base keeps it active, as checked at the end of the test.
    Transform* shadow = g.transform().Find("SpriteObject/Shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->gameObject().activeSelf());
    EXPECT_EQ(shadow->localScale(), (Vector3{3, 1, 1}));
    EXPECT_EQ(g.transform().Find("SpriteObject")->localPosition(), (Vector3{0, 0.5f, 0}));

    // A base of a base, named after its own file, with an added child.
    GameObject& king = Instantiate(*load("Prefabs/SlimeKing"));
    // The name SlimeGreen is not inherited from Slime; without a name of its own, a template falls
    // back to its file name.
    EXPECT_EQ(king.name(), "SlimeKing");
    EXPECT_EQ(king.GetComponent<TestUnit>()->_hp, 30);
    EXPECT_NE(king.transform().Find("Crown"), nullptr);
    // BeHitCollider and SpriteObject come through the base chain, and Crown makes three.
    EXPECT_EQ(king.children().size(), 3u);

    // The base itself is untouched.
    GameObject& base = Instantiate(*load("Prefabs/_MonsterBase"));
    // 10 here against 30 in the two derived templates shows that overrides do not write through to
    // the base they extend.
    EXPECT_EQ(base.GetComponent<TestUnit>()->_hp, 10);
    EXPECT_TRUE(base.transform().Find("SpriteObject/Shadow")->gameObject().activeSelf());
}

TEST_F(TemplateTest, BrokenTemplatesFailAtLoadNamingFileObjectAndProblem) {
    // message has to occur somewhere in what(), not equal it. The rows read file, object path,
    // component and field, then the problem, leaving out the parts that do not apply; the cycle
    // row gives just a fragment.
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"Prefabs/Broken/UnknownType",
         "Prefabs/Broken/UnknownType.json: A/B: components[0]: unknown component type \"NoSuchComponent\""},
        {"Prefabs/Broken/UnknownField",
         "Prefabs/Broken/UnknownField.json: A: TestUnit: unknown field \"_mana\""},
        {"Prefabs/Broken/BadReference",
         "Prefabs/Broken/BadReference.json: A: TestPopup._scaleTs: no object at path \"Fram\""},
        {"Prefabs/Broken/MissingComponent",
         "Prefabs/Broken/MissingComponent.json: A/Btn: TestButton.onClick[0].target: no component of the "
         "target has a "
         "method \"OnClickButton\""},
        {"Prefabs/Broken/BadValue", "Prefabs/Broken/BadValue.json: A: TestUnit._hp: expected an integer"},
        {"Prefabs/Broken/BadOverride",
         "Prefabs/Broken/BadOverride.json: Bad: children: no child \"Sprite\" in the base to override"},
        {"Prefabs/Broken/MissingBase", "Prefabs/Broken/MissingBase.json: base \"Prefabs/Nowhere\" not found"},
        {"Prefabs/Broken/CycleA", "extends itself"},
        {"Prefabs/Broken/NotJson", "Prefabs/Broken/NotJson.json: not valid JSON"},
        {"Prefabs/Broken/MissingTemplate",
         "Prefabs/Broken/MissingTemplate.json: A: TestPopup._next: no template \"Prefabs/Gone\""},
        {"Prefabs/Broken/WrongArgument",
         "Prefabs/Broken/WrongArgument.json: A/Btn: TestButton.onClick[0].arg: expected a reference"},
    };
    // A template that loads without complaint is recorded as a failure and the loop goes on, so
    // one run reports all such rows. An exception of another type is not caught here and ends the
    // test.
    for (const Case& c : cases) {
        try {
            load(c.path);
            ADD_FAILURE() << c.path << " loaded";
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(TemplateTest, InstantiatingRunsWakeHooksOnceTheTreeIsComplete) {
    auto popupTemplate = load("Prefabs/Popup");
    GameObject& parent = engine.object("Canvas");
    parent.transform().setLocalPosition({100, 0, 0});
    GameObject& local = Instantiate(*popupTemplate, &parent.transform());
    // By default the position in the template counts as local to the parent: 100 + 1 = 101 on the
    // x axis.
    EXPECT_EQ(local.transform().position(), (Vector3{101, 2, 0}));
    // With true it counts as a world position instead, so the parent's offset of 100 is
    // compensated and x stays 1.
    GameObject& world = Instantiate(*popupTemplate, &parent.transform(), true);
    EXPECT_EQ(world.transform().position(), (Vector3{1, 2, 0}));
    // Passing a position replaces the (1, 2, 0) of the template.
    GameObject& placed = Instantiate(*popupTemplate, Vector3{5, 5, 0}, 0.0f);
    EXPECT_EQ(placed.transform().position(), (Vector3{5, 5, 0}));
    EXPECT_TRUE(local.GetComponent<TestPopup>()->sawFrameInAwake);
}

TEST_F(TemplateTest, InstantiateWakesActiveObjectsParentFirstAndStartsNextFrame) {
    // registerTestComponents() does not include Recorder, so it is added before the template that
    // names it is loaded.
    TypeRegistry::add<Recorder>();
    GameObject& root = Instantiate(*load("Prefabs/Hooks"));
    using Log = std::vector<std::string>;
    // The walk is depth first: an object gets Awake and OnEnable before its children get anything,
    // and A1 is finished before B. B gets Awake alone, and the inactive Off does not appear at
    // all.
    EXPECT_EQ(takeLog(), (Log{"Root:Awake", "Root:OnEnable", "A:Awake", "A:OnEnable", "A1:Awake",
                              "A1:OnEnable", "B:Awake"}));
    engine.step();
    Log frame = takeLog();
    // The same frame can log further hooks after the starts, so only the first three entries are
    // compared.
    EXPECT_EQ(Log(frame.begin(), frame.begin() + 3), (Log{"Root:Start", "A:Start", "A1:Start"}));
    // Hooks put off because an object was inactive run inside SetActive, without waiting for a
    // step.
    root.transform().Find("Off")->gameObject().SetActive(true);
    EXPECT_EQ(takeLog(), (Log{"Off:Awake", "Off:OnEnable"}));
}

TEST_F(TemplateTest, CopyingALiveObjectRemapsInnerReferences) {
    GameObject& original = Instantiate(*load("Prefabs/Popup"));
    auto* popup = original.GetComponent<TestPopup>();
    // This value is not in the template, so the copy can only get it by reading the live object.
    popup->_title = "changed at run time";
    GameObject& outside = engine.object("Outside");
    popup->_scaleTs = Ref<Transform>(&outside.transform());
    GameObject& holder = engine.object("Holder");
    // The offset of 10 makes local and world positions differ, so the two ways of parenting a copy
    // give different results.
    holder.transform().setLocalPosition({10, 0, 0});

    GameObject& copy = Instantiate(original, &holder.transform());
    auto* copied = copy.GetComponent<TestPopup>();
    EXPECT_EQ(copied->_title, "changed at run time");
    EXPECT_EQ(copied->_scaleTs, popup->_scaleTs);  // outside the copied tree: unchanged
    // The copy keeps local (1, 2, 0), which puts it at x = 11 in the world.
    EXPECT_EQ(copy.transform().localPosition(), original.transform().localPosition());

    auto* yes = copy.transform().Find("Frame/YesButton")->gameObject().GetComponent<TestButton>();
    ASSERT_EQ(yes->onClick.size(), 1u);
    // The listener of the original points at the original popup. That popup lies inside the copied
    // tree, so the reference is redirected to its counterpart; otherwise clicking the copy would
    // write into the original's clicks.
    EXPECT_EQ(yes->onClick[0].target.get(), copied);  // inside: the copy
    yes->click();
    EXPECT_EQ(copied->clicks, (std::vector<std::string>{"YesButton"}));
    EXPECT_TRUE(popup->clicks.empty());
    EXPECT_FALSE(copy.transform().Find("Frame/NoButton")->gameObject().activeSelf());

    // With true the world position is kept, so x stays 1 and the local x under Holder becomes 1 -
    // 10 = -9.
    GameObject& kept = Instantiate(original, &holder.transform(), true);
    EXPECT_EQ(kept.transform().position(), original.transform().position());
}
