/*
 * Pins down when components' lifecycle hooks run and in what order. Recorder components write
 * "name:hook" lines to one shared log, and takeLog returns and empties it, so a comparison covers
 * what happened since the previous call. Creating, activating, enabling or re-parenting has its
 * effect at once, whereas Start, Update, LateUpdate and the final destruction wait for
 * engine.step(). Local component classes add behaviour inside a pass, such as spawning, throwing
 * or going idle, to show that creation order survives it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "tests/platform/engine/Recorder.h"

using namespace platform;
using Log = std::vector<std::string>;

TEST(HookOrder, AddToActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
    HeadlessEngine engine;
    engine.spawn<Recorder>("A");
    EXPECT_EQ(takeLog(), (Log{"A:Awake", "A:OnEnable"}));
    engine.step();
    EXPECT_EQ(takeLog(), (Log{"A:Start", "A:Update", "A:LateUpdate"}));
    engine.step();
    EXPECT_EQ(takeLog(), (Log{"A:Update", "A:LateUpdate"}));
}

TEST(HookOrder, InactiveObjectWakesOnFirstActivationOnly) {
    HeadlessEngine engine;
    GameObject& g = engine.object("A");
    g.SetActive(false);
    g.AddComponent<Recorder>();
    engine.step();
    // A component on an inactive object has not even woken, so a whole frame leaves no trace.
    EXPECT_EQ(takeLog(), Log{});
    g.SetActive(true);
    EXPECT_EQ(takeLog(), (Log{"A:Awake", "A:OnEnable"}));
    g.SetActive(false);
    g.SetActive(true);
    // Awake belongs to the first activation; later switches bring just OnDisable and OnEnable.
    EXPECT_EQ(takeLog(), (Log{"A:OnDisable", "A:OnEnable"}));
}

TEST(HookOrder, ParentActivityReachesChildrenParentFirst) {
    HeadlessEngine engine;
    GameObject& parent = engine.object("P");
    parent.AddComponent<Recorder>();
    GameObject& child = engine.object("C", &parent.transform());
    child.AddComponent<Recorder>();
    GameObject& grandchild = engine.object("G", &child.transform());
    grandchild.AddComponent<Recorder>();
    takeLog();

    parent.SetActive(false);
    EXPECT_EQ(takeLog(), (Log{"P:OnDisable", "C:OnDisable", "G:OnDisable"}));
    EXPECT_FALSE(grandchild.activeInHierarchy());
    // The grandchild's own flag is untouched; it is inactive because an ancestor is.
    EXPECT_TRUE(grandchild.activeSelf());

    child.SetActive(false);  // no change of activeInHierarchy: no hooks
    EXPECT_EQ(takeLog(), Log{});
    parent.SetActive(true);
    // C stays off through its own flag, cleared while P was inactive, and so keeps G off too.
    EXPECT_EQ(takeLog(), (Log{"P:OnEnable"}));
    child.SetActive(true);
    // G was never switched off itself, so it comes back together with C.
    EXPECT_EQ(takeLog(), (Log{"C:OnEnable", "G:OnEnable"}));
}

TEST(HookOrder, ReparentingUnderInactiveParentDisablesAndBackEnables) {
    HeadlessEngine engine;
    GameObject& hidden = engine.object("Hidden");
    hidden.SetActive(false);
    GameObject& item = engine.object("Item");
    item.AddComponent<Recorder>();
    takeLog();

    // The item's own flag does not change; its place under an inactive parent alone disables it.
    item.transform().SetParent(&hidden.transform());
    EXPECT_EQ(takeLog(), (Log{"Item:OnDisable"}));
    item.transform().SetParent(nullptr);
    // No second Awake: moving back out counts as enabling, not as a first activation.
    EXPECT_EQ(takeLog(), (Log{"Item:OnEnable"}));
}

TEST(HookOrder, DisabledComponentGetsNoUpdateAndStartWaitsForEnable) {
    HeadlessEngine engine;
    auto rec = engine.spawn<Recorder>("A");
    // Awake and OnEnable have already run by now, but Start has not, and it stays pending while
    // the component is disabled.
    rec->setEnabled(false);
    takeLog();
    engine.step(2);
    EXPECT_EQ(takeLog(), Log{});
    rec->setEnabled(true);
    // Enabling calls OnEnable at once; the pending Start still waits for the next frame.
    EXPECT_EQ(takeLog(), (Log{"A:OnEnable"}));
    engine.step();
    EXPECT_EQ(takeLog(), (Log{"A:Start", "A:Update", "A:LateUpdate"}));
}

TEST(HookOrder, UpdatesRunInCreationOrderAcrossObjects) {
    HeadlessEngine engine;
    GameObject& second = engine.object("Parent");
    // The child's recorder is added before its parent's, although the parent object is older. The
    // order therefore follows the creation of components, not of objects and not the hierarchy.
    engine.object("Child", &second.transform()).AddComponent<Recorder>();
    second.AddComponent<Recorder>();
    engine.spawn<Recorder>("Other");
    takeLog();
    engine.step();
    Log log = takeLog();
    Log updates;
    for (auto& e : log) {
        if (e.ends_with(":Update")) updates.push_back(e);
    }
    EXPECT_EQ(updates, (Log{"Child:Update", "Parent:Update", "Other:Update"}));
}

namespace {

// Spawns another Recorder during its first Update.
class Spawner : public Component {
public:
    int updates = 0;

protected:
    void Update() override {
        // The count rises on each Update, but only the first one, when it was still 0, spawns.
        if (updates++ == 0) GameObject::Create("Late").AddComponent<Recorder>();
    }
};

// Switches its own object off when enabled.
class SelfOff : public Component {
protected:
    // This switches the object off while its activation is still going through the components.
    void OnEnable() override { gameObject().SetActive(false); }
};

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

}  // namespace

TEST(HookOrder, ComponentMadeDuringUpdateStartsNextFrame) {
    HeadlessEngine engine;
    engine.spawn<Spawner>();
    engine.step();
    // Waking happens inside the Update pass, but Start is held back, and with it the LateUpdate of
    // that same frame.
    EXPECT_EQ(takeLog(), (Log{"Late:Awake", "Late:OnEnable"}));
    engine.step();
    EXPECT_EQ(takeLog(), (Log{"Late:Start", "Late:Update", "Late:LateUpdate"}));
}

TEST(HookOrder, HookThatDeactivatesItsObjectLeavesLaterComponentsDisabled) {
    HeadlessEngine engine;
    GameObject& g = engine.object("A");
    g.SetActive(false);
    // The order matters: SelfOff has to be reached before the recorder for the recorder to be
    // skipped.
    g.AddComponent<SelfOff>();
    g.AddComponent<Recorder>();
    g.SetActive(true);
    EXPECT_FALSE(g.activeSelf());
    // The object was off again before the recorder's turn came, so it neither woke nor was enabled.
    EXPECT_EQ(takeLog(), Log{});
}

TEST(HookOrder, ThrowingUpdateIsLoggedAndOthersStillRun) {
    HeadlessEngine engine;
    // Created before the recorder, so its exception comes first in the pass and would stop the
    // recorder if it were not contained.
    engine.spawn<Thrower>("T");
    engine.spawn<Recorder>("A");
    takeLog();
    engine.step();
    EXPECT_EQ(takeLog(), (Log{"A:Start", "A:Update", "A:LateUpdate"}));
}

TEST(HookOrder, DestroyIsDeferredToEndOfFrameAndChildrenGoToo) {
    HeadlessEngine engine;
    GameObject& parent = engine.object("P");
    auto rec = Ref<Recorder>(&parent.AddComponent<Recorder>());
    GameObject& child = engine.object("C", &parent.transform());
    child.AddComponent<Recorder>();
    Ref<GameObject> childRef(&child);
    // Gets Start out of the way, so the final frame below shows no first-frame hooks.
    engine.step();
    takeLog();

    Destroy(parent);
    // Marking is immediate and covers the children, but the objects stay usable until the frame
    // ends.
    EXPECT_TRUE(rec);
    EXPECT_TRUE(parent.pendingDestroy());
    EXPECT_TRUE(child.pendingDestroy());
    engine.step();
    // Doomed components still get their last Update and LateUpdate. Then every OnDisable runs
    // before the first OnDestroy, parent before child in both.
    EXPECT_EQ(takeLog(), (Log{"P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate", "P:OnDisable",
                              "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
    EXPECT_FALSE(rec);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine.core().objectCount(), 0u);
}

TEST(HookOrder, NeverActiveObjectIsDestroyedWithoutHooks) {
    HeadlessEngine engine;
    GameObject& g = engine.object("A");
    g.SetActive(false);
    g.AddComponent<Recorder>();
    Destroy(g);
    engine.step();
    // OnDisable and OnDestroy are owed to components that once woke; this one never did.
    EXPECT_EQ(takeLog(), Log{});
}

TEST(HookOrder, DestroyingAComponentKeepsTheObject) {
    HeadlessEngine engine;
    auto rec = engine.spawn<Recorder>("A");
    Ref<GameObject> object(&rec->gameObject());
    takeLog();
    Destroy(rec.get());
    engine.step();
    // Destruction was asked for before the first frame, and the component still starts and updates
    // once in it.
    EXPECT_EQ(takeLog(), (Log{"A:Start", "A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}));
    EXPECT_FALSE(rec);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

TEST(HookOrder, ApplicationEventsReachEnabledComponentsThenListeners) {
    HeadlessEngine engine;
    engine.spawn<Recorder>("A");
    auto off = engine.spawn<Recorder>("Off");
    off->gameObject().SetActive(false);
    takeLog();
    std::vector<std::string> heard;
    HookToken focus =
        engine.core().hooks().onFocus([&](bool f) { heard.push_back(f ? "focus" : "unfocus"); });
    HookToken quit = engine.core().hooks().onQuit(
        [&] { heard.push_back("quit:" + std::to_string(Recorder::log().size())); });

    engine.core().sendFocus(false);
    engine.core().sendPause(true);
    engine.core().quit();
    engine.core().quit();  // delivered once
    // The recorder on the inactive object gets none of the three events.
    EXPECT_EQ(takeLog(), (Log{"A:Unfocus", "A:Pause", "A:Quit"}));
    EXPECT_EQ(heard, (Log{"unfocus", "quit:3"}));
}

namespace {

void noteHook(const Component& c, const char* hook) {
    Recorder::log().push_back(c.name() + ":" + hook);
}

class UpdateOnly : public Component {
protected:
    void Update() override { noteHook(*this, "Update"); }
};

class LateOnly : public Component {
protected:
    void LateUpdate() override { noteHook(*this, "LateUpdate"); }
};

// Keeps every default; so does its base, whose subclass below overrides Update.
class Plain : public Component {};
class PlainBase : public Component {};
class UpdatingChild : public PlainBase {
protected:
    void Update() override { noteHook(*this, "Update"); }
};

// Runs the next of its scripted actions in each Update.
class Scripted : public Component {
public:
    // Taken from the front, one per Update; once the list is empty, Update just logs.
    std::vector<std::function<void()>> actions;

protected:
    void Update() override {
        noteHook(*this, "Update");
        if (!actions.empty()) {
            // The action is moved out and its slot erased before it runs, so the list is already
            // in order whatever the action does.
            auto action = std::move(actions.front());
            actions.erase(actions.begin());
            action();
        }
    }
};

// Runs what it is given once, in its next Update.
class Once : public Component {
public:
    std::function<void()> next;

protected:
    void Update() override {
        noteHook(*this, "Update");
        // Emptied before the call, so the function runs once and may set a new one for the
        // following Update.
        if (auto run = std::exchange(next, nullptr)) run();
    }
};

// Idles its Update when told to; its LateUpdate runs on.
class Idler : public Component {
public:
    bool idleNext = false;

protected:
    void Update() override {
        noteHook(*this, "Update");
        // The Update in progress has already been logged, so going idle shows from the next frame
        // on. The flag is reset in the same step.
        if (std::exchange(idleNext, false)) idleUpdate();
    }
    void LateUpdate() override { noteHook(*this, "LateUpdate"); }

public:
    // Lets another component's callback idle this one from outside its own Update.
    void idleNow() { idleUpdate(); }
};

}  // namespace

TEST(HookOrder, OnlyOverriddenFrameHooksRunAndTheirOrderStays) {
    HeadlessEngine engine;
    engine.spawn<UpdatingChild>("Child1");
    engine.spawn<PlainBase>("Base1");
    engine.spawn<UpdateOnly>("Update1");
    engine.spawn<LateOnly>("Late1");
    engine.spawn<Plain>("Plain1");
    engine.step();
    // The Update pass is finished before the first LateUpdate, so Late1 comes last.
    EXPECT_EQ(takeLog(), (Log{"Child1:Update", "Update1:Update", "Late1:LateUpdate"}));
    // Made after their classes' defaults ran once: a class keeping the default leaves its subclass alone.
    engine.spawn<Plain>("Plain2");
    engine.spawn<UpdatingChild>("Child2");
    engine.spawn<PlainBase>("Base2");
    engine.spawn<LateOnly>("Late2");
    engine.step();
    EXPECT_EQ(takeLog(), (Log{"Child1:Update", "Update1:Update", "Child2:Update", "Late1:LateUpdate",
                              "Late2:LateUpdate"}));
}

TEST(HookOrder, ComponentsAddedOrSwitchedDuringTheUpdatePassKeepCreationOrder) {
    HeadlessEngine engine;
    auto first = engine.spawn<Scripted>("First");
    engine.spawn<UpdateOnly>("Second");
    auto third = engine.spawn<UpdateOnly>("Third");
    GameObject& fourth = engine.object("Fourth");
    first->actions = {
        [&] {
            // Third's turn is still to come in this pass, so it loses this frame's Update as well.
            third->setEnabled(false);
            engine.object("Made").AddComponent<UpdateOnly>();
            // A component whose class overrides Update, added to an object made before the others.
            fourth.AddComponent<Plain>();
            // Although the object Fourth is older than Made, this component is created after
            // Made's, so it runs behind it.
            fourth.AddComponent<UpdateOnly>();
        },
        [&] { third->setEnabled(true); },
        [&] {
            third->gameObject().SetActive(false);
            // Created and destroyed within one Update, it never gets an Update of its own.
            engine.core().destroy(engine.object("Gone").AddComponent<UpdateOnly>());
        },
    };
    engine.step();
    EXPECT_EQ(takeLog(), (Log{"First:Update", "Second:Update"}));
    engine.step();
    EXPECT_EQ(takeLog(),
              (Log{"First:Update", "Second:Update", "Third:Update", "Made:Update", "Fourth:Update"}));
    engine.step();
    EXPECT_EQ(takeLog(), (Log{"First:Update", "Second:Update", "Made:Update", "Fourth:Update"}));
    third->gameObject().SetActive(true);
    // The script is used up, so First just logs. Third returns to its old place between Second and
    // Made rather than to the end.
    engine.step();
    EXPECT_EQ(takeLog(),
              (Log{"First:Update", "Second:Update", "Third:Update", "Made:Update", "Fourth:Update"}));
}

// Thousands of components, nearly all disabled: the pass still finds exactly the enabled ones across
// long idle runs, in creation order, also after some are switched and after the list is compacted.
TEST(HookOrder, AFewEnabledAmongThousandsRunInCreationOrder) {
    HeadlessEngine engine;
    constexpr int kCount = 9000;
    std::vector<Ref<UpdateOnly>> all;
    for (int i = 0; i < kCount; ++i) all.push_back(engine.spawn<UpdateOnly>(std::to_string(i)));
    engine.step();
    takeLog();
    // Enables exactly the given indices, runs a frame and returns the expected log. The indices
    // must be ascending, since the expected lines are built in their order and the pass runs in
    // creation order. They must also name living components, because destroyed ones are skipped
    // when switching.
    auto runOnly = [&](const std::vector<int>& enabled) {
        for (int i = 0; i < kCount; ++i) {
            if (all[i]) all[i]->setEnabled(std::find(enabled.begin(), enabled.end(), i) != enabled.end());
        }
        engine.step();
        Log expected;
        for (int i : enabled) expected.push_back(std::to_string(i) + ":Update");
        return expected;
    };
    // Picks both ends of the list, 0 and 8999, and neighbours on both sides of 64 and of 4096,
    // which is 64 times 64, with long disabled runs between them.
    Log expected = runOnly({0, 63, 64, 4095, 4096, 4160, 8191, 8999});
    EXPECT_EQ(takeLog(), expected);
    engine.step();
    EXPECT_EQ(takeLog(), expected) << "a frame with no change";
    expected = runOnly({5, 4096, 5000, 8998});
    EXPECT_EQ(takeLog(), expected);
    // Removes 5898 components from the middle and keeps 4096 and 5000, so survivors stand between
    // large gaps.
    for (int i = 100; i < 6000; ++i) {
        if (i != 4096 && i != 5000) engine.core().destroy(all[i]->gameObject());
    }
    // The destruction takes effect in this frame. Its log still holds the lines of the components
    // enabled before, so it is thrown away.
    engine.step();
    takeLog();
    // With the gaps closed, component 5000 has just 101 living ones before it, the first hundred
    // and 4096, yet must still be found in its turn.
    expected = runOnly({5, 5000, 8999});
    EXPECT_EQ(takeLog(), expected) << "after the list closed its gaps";
}

// An idle component stays out of the Update pass until it is woken or enabled again; woken during the
// pass, it runs in it when its turn is still to come, else from the next frame.
TEST(HookOrder, AnIdleComponentRunsAgainInItsTurnOnceWoken) {
    HeadlessEngine engine;
    auto early = engine.spawn<Once>("Early");
    auto idler = engine.spawn<Idler>("Idler");
    auto late = engine.spawn<Once>("Late");
    auto frame = [&] {
        engine.step();
        Log updates;
        for (auto& e : takeLog()) {
            // Start lines are dropped so that the first frame compares equal to the later ones.
            if (!e.ends_with(":Start")) updates.push_back(e);
        }
        return updates;
    };
    const Log all{"Early:Update", "Idler:Update", "Late:Update", "Idler:LateUpdate"};
    // Idling stops Update alone; LateUpdate goes on.
    const Log withoutIdler{"Early:Update", "Late:Update", "Idler:LateUpdate"};
    EXPECT_EQ(frame(), all);
    idler->idleNext = true;
    // This is the frame in which it goes idle, after its Update was logged, so the log is still
    // complete.
    EXPECT_EQ(frame(), all);
    EXPECT_EQ(frame(), withoutIdler) << "idle";
    early->next = [&] { idler->wakeUpdates(); };
    EXPECT_EQ(frame(), all) << "woken before its turn";
    idler->idleNext = true;
    // Lets the idler go idle again; the result is known from above and ignored.
    frame();
    late->next = [&] { idler->wakeUpdates(); };
    EXPECT_EQ(frame(), withoutIdler) << "woken after its turn";
    EXPECT_EQ(frame(), all);
    early->next = [&] { idler->idleNow(); };
    EXPECT_EQ(frame(), withoutIdler) << "idled by another before its turn";
    // The calls take effect in order, so the last wake decides and the idler still gets its turn
    // in this pass.
    early->next = [&] {
        idler->wakeUpdates();
        idler->idleNow();
        idler->wakeUpdates();
    };
    EXPECT_EQ(frame(), all) << "idled and woken again before its turn";
    idler->idleNext = true;
    frame();
    idler->setEnabled(false);
    // Enabling again ends the idle state without a call to wakeUpdates.
    idler->setEnabled(true);
    EXPECT_EQ(frame(), all) << "enabled again";
    idler->setEnabled(false);
    idler->wakeUpdates();
    // Waking does not enable: LateUpdate is missing too, which shows that the component is still
    // disabled.
    EXPECT_EQ(frame(), (Log{"Early:Update", "Late:Update"})) << "a disabled one is not woken";
}
