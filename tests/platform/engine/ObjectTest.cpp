/*
 * Tests references, placement and lookups of game objects on a HeadlessEngine. Refs are checked
 * across the deferred destruction at the end of a frame. Transforms are checked by hand-computed
 * positions under moved, turned and scaled parents, by changes of parent and sibling order, and by
 * change counters that watchers read per channel. The last tests cover component searches, which
 * depend on activity and creation order, and persistence, which is held by the root of a
 * hierarchy.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

class Marker : public Component {};
// Derives from Marker so that lookups and casts by base class have something to tell apart.
class SubMarker : public Marker {};

// Compares with an absolute tolerance, since turning by 90 degrees leaves small rounding errors
// where exact zeros are expected.
void expectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

}  // namespace

TEST(Ref, ReadsNullAfterDestroyAndDeadUseIsACheckedError) {
    HeadlessEngine engine;
    Ref<Marker> marker = engine.spawn<Marker>();
    Ref<Component> asBase = marker;
    Ref<GameObject> object(&marker->gameObject());
    EXPECT_EQ(asBase.as<Marker>(), marker);
    // as checks the real type: the object is a Marker but not a SubMarker, so the result is empty
    // rather than a wrong cast.
    EXPECT_FALSE(asBase.as<SubMarker>());
    Destroy(object);
    EXPECT_TRUE(marker);  // deferred to the end of the frame
    engine.step();
    EXPECT_FALSE(marker);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(object.get(), nullptr);
    // get() gives null for a dead object, whereas the arrow operator throws.
    EXPECT_THROW(object->name(), DeadRefError);
    // A Ref that never pointed anywhere throws in the same way as a dead one.
    EXPECT_THROW((void)Ref<Marker>()->enabled(), DeadRefError);
    // A new object in the freed slot is not the old one.
    Ref<Marker> fresh = engine.spawn<Marker>();
    EXPECT_FALSE(marker);
    EXPECT_NE(fresh, marker);
}

TEST(Transform, WorldPlacementFollowsParentsPositionRotationAndScale) {
    HeadlessEngine engine;
    GameObject& parent = engine.object("P");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalRotation(90);
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& child = engine.object("C", &parent.transform());
    child.transform().setLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then
    // moved by the parent's (10, 0, 0).
    expectNear(child.transform().position(), {10, 2, 0});
    EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
    expectNear(child.transform().lossyScale(), {2, 2, 1});
    child.transform().setPosition({10, 4, 0});
    // The same steps backwards: less the parent's position it is (0, 4, 0), turned back (4, 0, 0),
    // halved (2, 0, 0).
    expectNear(child.transform().localPosition(), {2, 0, 0});
    expectNear(parent.transform().InverseTransformPoint(parent.transform().TransformPoint({3, -1, 5})),
               {3, -1, 5});
}

TEST(Transform, WorldRotationReadsBackWithinOneTurn) {
    HeadlessEngine engine;
    GameObject& parent = engine.object("P");
    GameObject& child = engine.object("C", &parent.transform());
    struct Case {
        float parent, child, world;
    };
    // World rotation is the sum brought into the range from 0 up to but not including 360. So 300
    // + 90 = 390 reads 30, -30 - 60 = -90 reads 270, and a full turn either way reads 0.
    const Case cases[] = {{0, 0, 0},       {90, 45, 135}, {300, 90, 30}, {-90, 0, 270},
                          {-30, -60, 270}, {360, 0, 0},   {720, 10, 10}, {0, -360, 0}};
    for (const Case& c : cases) {
        parent.transform().setLocalRotation(c.parent);
        child.transform().setLocalRotation(c.child);
        EXPECT_FLOAT_EQ(child.transform().rotation(), c.world) << c.parent << " + " << c.child;
        EXPECT_GE(parent.transform().rotation(), 0.0f) << c.parent;
        EXPECT_LT(parent.transform().rotation(), 360.0f) << c.parent;
    }
}

TEST(Transform, SetParentKeepsWorldOrLocalPlacement) {
    HeadlessEngine engine;
    GameObject& parent = engine.object("P");
    parent.transform().setLocalPosition({5, 5, 0});
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& a = engine.object("A");
    a.transform().setLocalPosition({1, 1, 0});
    GameObject& b = engine.object("B");
    b.transform().setLocalPosition({1, 1, 0});

    // Keeping the world placement rewrites the local one: (1 - 5) / 2 = -2 on both axes, and scale
    // 1 / 2 = 0.5.
    a.transform().SetParent(&parent.transform(), true);
    expectNear(a.transform().position(), {1, 1, 0});
    expectNear(a.transform().localPosition(), {-2, -2, 0});
    expectNear(a.transform().localScale(), {0.5f, 0.5f, 0.5f});
    // Keeping the local placement lets the object move in the world: 5 + 2 * 1 = 7.
    b.transform().SetParent(&parent.transform(), false);
    expectNear(b.transform().localPosition(), {1, 1, 0});
    expectNear(b.transform().position(), {7, 7, 0});
}

TEST(Transform, SiblingOrderFindAndCycleRefusal) {
    HeadlessEngine engine;
    GameObject& root = engine.object("Root");
    GameObject& frame = engine.object("Frame", &root.transform());
    engine.object("Hero", &frame.transform());
    GameObject& b = engine.object("B", &root.transform());
    GameObject& c = engine.object("C", &root.transform());
    auto order = [&] {
        std::string s;
        for (GameObject* g : root.children()) s += g->name() + " ";
        return s;
    };
    EXPECT_EQ(order(), "Frame B C ");
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(order(), "C Frame B ");
    c.transform().SetAsLastSibling();
    // C is last again, so the order is Frame B C. Index 1 is the place after the move, which puts
    // B in front.
    frame.transform().SetSiblingIndex(1);
    EXPECT_EQ(order(), "B Frame C ");
    EXPECT_EQ(b.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(root.transform().GetChild(2), &c.transform());

    // The path starts below the searched transform, so it does not name Root, while path() on the
    // result does.
    Transform* hero = root.transform().Find("Frame/Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->gameObject().path(), "Root/Frame/Hero");
    EXPECT_EQ(root.transform().Find("Frame/Nobody"), nullptr);
    EXPECT_EQ(root.transform().Find("B"), &b.transform());

    root.transform().SetParent(hero);  // refused: it would make a cycle
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_TRUE(hero->IsChildOf(root.transform()));
}

// A watched transform counts every change that can move it, its parents' included, on its own
// channels only; one moved under a new parent takes its channels there.
TEST(Transform, WatchedTransformsCountTheirMovesOnTheirChannels) {
    HeadlessEngine engine;
    GameObject& root = engine.object("Root");
    GameObject& parent = engine.object("Parent", &root.transform());
    GameObject& child = engine.object("Child", &parent.transform());
    GameObject& other = engine.object("Other");
    GameObject& elsewhere = engine.object("Elsewhere");
    Transform& watched = child.transform();
    // watch takes a bit mask and changeStamp a channel number: bit 3 here is read back as
    // changeStamp(3).
    watched.watch(1u << 3);
    struct Case {
        const char* change;
        std::function<void()> make;
        bool counted;
    };
    // The cases share one scene and build on each other. "new parent moved" counts because
    // "re-parented" put the child under Elsewhere just before, and the world rotation of 0 is a
    // change because the local rotation was set to 10 earlier.
    const Case cases[] = {
        {"local position",
         [&] {
             watched.setLocalPosition({1, 0, 0});
         },
         true},
        {"local rotation", [&] { watched.setLocalRotation(10); }, true},
        {"local scale",
         [&] {
             watched.setLocalScale({2, 1, 1});
         },
         true},
        {"world position",
         [&] {
             watched.setPosition({3, 0, 0});
         },
         true},
        {"world rotation", [&] { watched.setRotation(0); }, true},
        {"translation",
         [&] {
             watched.Translate({1, 0, 0});
         },
         true},
        {"parent moved",
         [&] {
             parent.transform().setLocalPosition({0, 2, 0});
         },
         true},
        {"root turned", [&] { root.transform().setLocalRotation(90); }, true},
        {"other object moved",
         [&] {
             other.transform().setLocalPosition({5, 0, 0});
         },
         false},
        {"sibling order", [&] { watched.SetAsFirstSibling(); }, false},
        {"re-parented", [&] { watched.SetParent(&elsewhere.transform(), false); }, true},
        {"new parent moved",
         [&] {
             elsewhere.transform().setLocalPosition({0, 0, 1});
         },
         true},
        {"parent's transform replaced", [&] { elsewhere.AddComponent<RectTransform>(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::uint64_t before = Transform::changeStamp(3);
        const std::uint64_t otherChannel = Transform::changeStamp(2);
        c.make();
        // Tests that the stamp differs, not by how much, so a change may raise it by more than
        // one.
        EXPECT_EQ(Transform::changeStamp(3) != before, c.counted);
        EXPECT_EQ(Transform::changeStamp(2), otherChannel);
    }
    // The child follows the parent's new transform.
    EXPECT_EQ(watched.parent(), &elsewhere.transform());
    // The transform is asked for again, because adding RectTransform replaced the one that
    // Elsewhere had.
    elsewhere.transform().setLocalPosition({10, 0, 0});
    // Elsewhere is neither turned nor scaled, so its x simply adds to the child's local x.
    EXPECT_FLOAT_EQ(watched.position().x, 10 + watched.localPosition().x);
    // The parent carries the child's channel, and the replacement took it over; otherwise later
    // moves of the parent would go uncounted.
    EXPECT_NE(elsewhere.transform().watchedChannels() & (1u << 3), 0u);
}

TEST(GameObject, ComponentLookupsAndFindObjectOfType) {
    HeadlessEngine engine;
    GameObject& root = engine.object("Root");
    GameObject& child = engine.object("Child", &root.transform());
    // Added before the root's Marker although it sits deeper, which decides the searches by
    // creation order below.
    SubMarker& sub = child.AddComponent<SubMarker>();
    Marker& plain = root.AddComponent<Marker>();
    EXPECT_EQ(root.GetComponentInChildren<SubMarker>(), &sub);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
    // The search starts at the object itself and accepts subclasses, so it stops at sub before
    // reaching the root's Marker.
    EXPECT_EQ(child.GetComponentInParent<Marker>(), &sub);
    EXPECT_EQ(child.GetComponent<Transform>(), &child.transform());
    EXPECT_EQ(FindObjectOfType<Marker>(), &sub);  // created first
    child.SetActive(false);
    // Inactive objects are passed over unless the argument is true.
    EXPECT_EQ(root.GetComponentInChildren<SubMarker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<SubMarker>(true), &sub);
    EXPECT_EQ(FindObjectOfType<Marker>(), &plain);
    EXPECT_EQ(FindObjectOfType<SubMarker>(true), &sub);
    Destroy(root);
    // Objects marked for destruction are left out at once, before the frame in which they go.
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);  // about to go
}

TEST(GameObject, PersistenceBelongsToTheRoot) {
    HeadlessEngine engine;
    GameObject& root = engine.object("Root");
    GameObject& child = engine.object("Child", &root.transform());
    // Called on a child, it marks the root of the hierarchy.
    DontDestroyOnLoad(child);
    EXPECT_TRUE(root.persistent());
    child.transform().SetParent(nullptr);
    // Detached, the child is a root of its own and does not take the old root's mark with it.
    EXPECT_FALSE(child.persistent());
}
