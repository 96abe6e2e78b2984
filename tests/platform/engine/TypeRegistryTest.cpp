/*
 * Checks how C++ components are reached by name: describe() lists fields, properties and methods,
 * the registry keeps them in a TypeInfo, and values and calls then go through it. The field codecs
 * run here without a template loader, with FakeContext turning a refused value into an exception
 * that carries its path. apply() parses a value and writes it to a component, while failure() goes
 * no further than parsing and returns the message. Tests that spawn components keep a
 * HeadlessEngine alive around them.
 */
#include <gtest/gtest.h>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/TypeBuilder.h"
#include "tests/support/TestJson.h"

using namespace platform;

namespace {

// The gap between 0 and 3 makes the value of Angry differ from its position in the name table, so
// mixing up the two would show.
enum class eMood { Calm = 0, Angry = 3 };

}  // namespace

// An explicit specialization has to be declared in a namespace that encloses platform, so the
// unnamed namespace is closed before it and reopened after.
template <>
struct platform::EnumNames<eMood> {
    static constexpr std::pair<const char*, int> entries[] = {{"Calm", 0}, {"Angry", 3}};
};

namespace {

// A field type from "another module": stored as a name, written in templates as {"tint": "<name>"}.
struct Tint {
    std::string name;
};

}  // namespace

template <>
struct platform::FieldCodec<Tint> {
    // Checking and writing are separate steps: parse() refuses bad input and returns a setter,
    // which is applied to a component later.
    static FieldSetter<Tint> parse(const Json& value, ParseContext& ctx) {
        // The object test comes first so that contains() is asked of an object only, and the key
        // is known to exist when the next line reads it.
        ctx.expect(value.is_object() && value.contains("tint"), "{\"tint\": name}");
        return assignValue(Tint{parseString(value["tint"], ctx)});
    }
    // A Tint holds no references to other objects, so a plain copy is enough and the clone context
    // goes unused.
    static void clone(const Tint& s, Tint& d, CloneContext&) { d = s; }
};

namespace {

class Unit : public Component {
public:
    static void describe(TypeBuilder<Unit>& t) {
        t.field("_hp", &Unit::_hp)
            .field("_speed", &Unit::_speed)
            .field("_mood", &Unit::_mood)
            .field("_tint", &Unit::_tint)
            .field("_path", &Unit::_path)
            .method("Heal", &Unit::Heal)
            .method("Rename", &Unit::Rename)
            .method("Poke", &Unit::Poke)
            .method("Follow", &Unit::Follow);
    }
    int _hp = 0;
    float _speed = 0;
    eMood _mood = eMood::Calm;
    Tint _tint;
    std::vector<Vector3> _path;
    std::vector<std::string> calls;

    void Heal(int amount) { calls.push_back("heal " + std::to_string(amount)); }
    void Rename(const std::string& n) { calls.push_back("rename " + n); }
    virtual void Poke() { calls.push_back("poke"); }
    void Follow(Unit* other) { calls.push_back("follow " + other->name()); }
};

// A field behind a setter that reacts to the change.
class Gauge : public Component {
public:
    // The registry gets the accessor pair instead of the member, so a write by name also counts as
    // a redraw.
    static void describe(TypeBuilder<Gauge>& t) { t.property("_fill", &Gauge::fill, &Gauge::setFill); }
    float fill() const { return fill_; }
    void setFill(float f) {
        fill_ = f;
        ++redraws;
    }
    int redraws = 0;

private:
    float fill_ = 0;
};

class Boss : public Unit {
public:
    // base<Unit>() brings in the fields and methods of Unit. The second _hp is bound to another
    // member and hides the inherited one in lookups by name.
    static void describe(TypeBuilder<Boss>& t) { t.base<Unit>().field("_hp", &Boss::_bossHp); }
    int _bossHp = 0;
    void Poke() override { calls.push_back("boss poke"); }
};

// Enough of a template loader to run codecs on their own.
class FakeContext : public ParseContext {
public:
    // Steps are joined without a separator because an index step such as "[1]" brings its own
    // brackets. With no steps the path is empty, which is why expected messages for plain fields
    // start with a colon.
    [[noreturn]] void fail(const std::string& problem) override {
        std::string path;
        for (auto& p : steps) path += p;
        throw std::runtime_error(path + ": " + problem);
    }
    void pushPath(std::string step) override { steps.push_back(std::move(step)); }
    void popPath() override { steps.pop_back(); }
    // The values used in these tests contain no references, so reaching one of the resolvers is
    // itself an error and throws.
    int resolveObject(std::string_view) override { throw std::runtime_error("no objects here"); }
    int resolveComponent(int, const TypeInfo&, std::string_view) override {
        throw std::runtime_error("none");
    }
    int componentCount(int) override { return 0; }
    const TypeInfo& componentType(int, int) override { throw std::runtime_error("none"); }
    bool resourceExists(std::string_view) override { return false; }
    std::vector<std::string> steps;
};

void apply(Component& c, const char* field, const Json& value) {
    FakeContext ctx;
    const TypeInfo::Field* f = c.typeInfo()->findField(field);
    // A failed ASSERT returns from this helper only, and it needs a void function to do so; the
    // calling test goes on.
    ASSERT_NE(f, nullptr) << field;
    InstanceContext inst;
    // parse() yields the setter, and the second pair of parentheses runs it on the component.
    f->parse(value, ctx)(c, inst);
}

// field must name one the type has, since the lookup result is used directly. A value that parses
// gives "accepted", which matches none of the expected messages and so fails the comparison.
std::string failure(const TypeInfo& type, const char* field, const Json& value) {
    FakeContext ctx;
    try {
        type.findField(field)->parse(value, ctx);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace

TEST(TypeRegistry, ClassesRegisterUnderTheirNameWithBaseChain) {
    // Boss alone is added here, yet Unit can be found below: registering a type brings its base
    // chain along, ending in Component.
    const TypeInfo& boss = TypeRegistry::add<Boss>();
    EXPECT_EQ(boss.name(), "Boss");
    ASSERT_NE(boss.base(), nullptr);
    EXPECT_EQ(boss.base()->name(), "Unit");
    EXPECT_EQ(boss.base()->base()->name(), "Component");
    EXPECT_TRUE(boss.isA(*TypeRegistry::find("Unit")));
    EXPECT_FALSE(TypeRegistry::find("Unit")->isA(boss));
    EXPECT_EQ(TypeRegistry::find<Boss>(), &boss);
    std::vector<std::string> names;
    for (auto* f : boss.allFields()) names.push_back(f->name);
    // _hp is declared by both Unit and Boss but listed once, in first place.
    EXPECT_EQ(names, (std::vector<std::string>{"_hp", "_speed", "_mood", "_tint", "_path"}));
}

TEST(TypeRegistry, FieldsTakeTemplateValuesIncludingTypesOfOtherModules) {
    HeadlessEngine engine;
    auto unit = engine.spawn<Unit>();
    apply(*unit, "_hp", 12);
    apply(*unit, "_speed", 1.5);
    apply(*unit, "_mood", "Angry");
    apply(*unit, "_tint", Json{{"tint", "red"}});
    // A point with two numbers gets z = 0, so [1, 2] becomes (1, 2, 0).
    apply(*unit, "_path", testjson::parse("[[1, 2], [3, 4, 5]]"));
    EXPECT_EQ(unit->_hp, 12);
    EXPECT_EQ(unit->_speed, 1.5f);
    EXPECT_EQ(unit->_mood, eMood::Angry);
    // An enum field takes the number as well as the name.
    apply(*unit, "_mood", 0);
    EXPECT_EQ(unit->_mood, eMood::Calm);
    EXPECT_EQ(unit->_tint.name, "red");
    EXPECT_EQ(unit->_path, (std::vector<Vector3>{{1, 2, 0}, {3, 4, 5}}));

    // A subclass's field of the same name shadows the base's.
    auto boss = engine.spawn<Boss>();
    apply(*boss, "_hp", 99);
    EXPECT_EQ(boss->_bossHp, 99);
    EXPECT_EQ(boss->_hp, 0);
}

TEST(TypeRegistry, PropertiesGoThroughTheirSetter) {
    HeadlessEngine engine;
    auto gauge = engine.spawn<Gauge>();
    apply(*gauge, "_fill", 0.25);
    EXPECT_EQ(gauge->fill(), 0.25f);
    // A count of exactly one shows that the write went through setFill() and was not repeated.
    EXPECT_EQ(gauge->redraws, 1);
}

TEST(TypeRegistry, BadFieldValuesAreRefusedWithTheirPath) {
    const TypeInfo& unit = TypeRegistry::add<Unit>();
    struct Case {
        const char* field;
        Json value;
        const char* message;
    };
    // Values are refused, not converted: 1.5 is not cut to 1 and true is not taken as a number.
    // 5000000000 is a valid integer but exceeds the 2147483647 a 32-bit int can hold. The "[1]" in
    // the path row is the index of the second point, the one with a single number.
    std::vector<Case> cases = {
        {"_hp", "twelve", ": expected an integer"},
        {"_hp", 1.5, ": expected an integer"},
        {"_hp", 5000000000LL, ": integer 5000000000 out of range"},
        {"_mood", "Sleepy", ": no member \"Sleepy\" in enumeration eMood"},
        {"_speed", true, ": expected a number"},
        {"_path", testjson::parse("[[1, 2], [3]]"), "[1]: expected [x, y] or [x, y, z]"},
        {"_tint", "red", ": expected {\"tint\": name}"},
    };
    for (const Case& c : cases) EXPECT_EQ(failure(unit, c.field, c.value), c.message) << c.field;
}

TEST(TypeRegistry, MethodsByNameCheckTheirArgumentAndDispatchVirtually) {
    HeadlessEngine engine;
    auto unit = engine.spawn<Unit>("Knight");
    auto boss = engine.spawn<Boss>("Dragon");
    EXPECT_TRUE(unit->Invoke("Heal", 5));
    EXPECT_TRUE(unit->Invoke("Rename", std::string("Sir")));
    // Follow() takes a Unit*, while the argument refers to a whole object. The Boss component on
    // that object is picked, and it fits because Boss derives from Unit.
    EXPECT_TRUE(unit->Invoke("Follow", Ref<GameObject>(&boss->gameObject())));
    EXPECT_TRUE(unit->Invoke("Heal", std::string("much")));  // found, but the argument does not fit: logged
    // False means that no method has this name; an argument that does not fit still gives true, as
    // in the call above.
    EXPECT_FALSE(unit->Invoke("Dance"));
    // Boss does not list Poke itself. The entry inherited from Unit points to a virtual member, so
    // the call lands in the override.
    EXPECT_TRUE(boss->Invoke("Poke"));
    // The refused Heal left no entry, so the method body was not entered with a made-up amount.
    EXPECT_EQ(unit->calls, (std::vector<std::string>{"heal 5", "rename Sir", "follow Dragon"}));
    EXPECT_EQ(boss->calls, (std::vector<std::string>{"boss poke"}));
    EXPECT_EQ(TypeRegistry::find("Unit")->findMethod("Follow")->arg, ArgKind::Component);
}

TEST(TypeRegistry, ComponentsAddedByTypeName) {
    HeadlessEngine engine;
    TypeRegistry::add<Boss>();
    GameObject& g = engine.object("G");
    Component* c = g.AddComponent("Boss");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<Boss*>(c), nullptr);
    EXPECT_EQ(c->typeInfo()->name(), "Boss");
    // An unknown type name gives null instead of throwing, so callers have to check the result.
    EXPECT_EQ(g.AddComponent("Nothing"), nullptr);
}
