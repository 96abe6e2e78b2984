/*
 * Builds the battle for castle-side unit tests from JSON text spliced together as strings. SetUp
 * runs the base setup, registers component types and the ranged skeleton, loads the table rows and
 * then adds a template for each entry of kUnits, so the classes and skeleton a template names come
 * first. The tower rows are drawn from the same kUnits list. CapturedLog works apart from this and
 * counts log lines while it lives.
 */
#include "tests/game/combatants/CastleUnitFixture.h"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "tests/support/TestJson.h"

void CastleUnitFixture::SetUp() {
    BattleFixture::SetUp();
    platform::registerAudioTypes();
    CoreTypes::registerAll();
    platform::registerAnimationTypes();
    probe::registerProbe();
    platform::SkeletonLibrary::add(platform::SkeletonData::fromJson(
        testjson::parse(withSkins(probe::kRangedSkeleton)), "TestRangedUnit"));
    appendTablesFromText(rows());
    DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/Game"));
    for (const Unit& unit : kUnits) addUnit(unit.kind, unit.type, unit.ranged);
    addTemplate(ePrefabs::SlimeGreen, probe::probeJson("SlimeGreen", "ProbeMelee", kCharacterAreas));
    addTemplate(ePrefabs::BatHorned, probe::probeJson("BatHorned", "ProbeMelee", kCharacterAreas));
}

void CastleUnitFixture::addUnit(ePrefabs kind, const std::string& type, bool ranged) {
    const std::string name = EnumName(kind);
    std::string children = kCharacterAreas;
    // The areas are the text of a JSON array, so the last ']' closes it and the new children go
    // just before. They open with a comma, so the array must already hold an element.
    children.insert(children.rfind(']'),
                    R"(, {"name": "ShootPosAtk", "transform": {"position": [0.5, 1, 0]}},
        {"name": "SpriteObject", "components": [{"type": "SkeletonAnimation", "fields": {"skeleton": ")" +
                        std::string(ranged ? "TestRangedUnit" : "ProbeMelee") +
                        R"(", "animationName": "Idle", "loop": true}}]})");
    addTemplate(kind, R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
                          R"(", "fields": {"_myKind": ")" + name + R"("}}], "children": )" + children + "}");
}

CastleUnitFixture::CapturedLog::CapturedLog()
    : ring(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
    // The ring holds the latest 64 messages; older ones drop out and are no longer counted.
    spdlog::default_logger()->sinks().push_back(ring);
}

CastleUnitFixture::CapturedLog::~CapturedLog() {
    // Takes off whichever sink is last, so captures must end in reverse order of their start.
    spdlog::default_logger()->sinks().pop_back();
}

int CastleUnitFixture::CapturedLog::count(const std::string& text) const {
    int n = 0;
    // A line counts once, however often it holds the text.
    for (const std::string& line : static_cast<spdlog::sinks::ringbuffer_sink_mt&>(*ring).last_formatted())
        n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

std::string CastleUnitFixture::withSkins(std::string skeleton) {
    // Swaps the opening brace for one followed by the skins, so the text must start with '{' and
    // hold at least one member.
    return R"({"skins": ["default", "Level3"], )" + skeleton.substr(1);
}

std::string CastleUnitFixture::row(const std::string& name, const std::string& type,
                                   const std::string& unitType, const std::string& attackType,
                                   float moveSpeed, float range) {
    // The name has to be one of ePrefabs, since the lookup's result is dereferenced at once.
    const std::string kind = std::to_string(static_cast<int>(*EnumFromName<ePrefabs>(name)));
    // Gives two table entries, each ending in a comma, so that calls can be strung together; a
    // range of 8 gives RangeEnd 10.
    return "\"CB_" + name + R"(": {"_gdeSchema": "CharacterBasic", "Index": )" + kind +
           R"(, "IndexName": ")" + name + R"(", "Type": ")" + type + R"(", "UnitType": ")" + unitType +
           R"(", "AttackType": ")" + attackType + R"(", "HP": 1000, "AttackDamage": 20, "Range": )" +
           std::to_string(range) + R"(, "RangeEnd": )" + std::to_string(range + 2) + R"(, "AttackRange": )" +
           std::to_string(range) + R"(, "MoveSpeed": )" + std::to_string(moveSpeed) +
           R"(, "AttackMaxCount": 2, "Reinforce1": "None", "Reinforce2": "None"},
           "CG_)" +
           name + R"(": {"_gdeSchema": "CharacterGrowth", "Index": )" + kind + R"(, "IndexName": ")" + name +
           R"(", "HPBarPos": 1.5},)";
}

std::string CastleUnitFixture::rows() {
    std::string text = "{";
    for (const char* name : {"GoblinSpear", "GoblinAxe", "GoblinHammer"})
        text += row(name, "Minion", "Ground", "Melee", 1.2f, 1);
    for (const char* name : {"MinionHumanBomb", "MinionCatapult", "GoblinBomb"})
        text += row(name, "Minion", "Ground", "Range", 1.5f, 8);
    text += row("BatHorned", "Monster", "Fly", "Melee", 1.5f, 1);
    for (const Unit& unit : kUnits) {
        const std::string name = EnumName(unit.kind);
        // Picks the towers out of kUnits by their enum number, both ends included.
        if (static_cast<int>(unit.kind) >= 1302 && static_cast<int>(unit.kind) <= 1331)
            text += row(name, "Tower", "Ground", "Range", 0, 1);
    }
    // The last row's trailing comma becomes the brace that closes the whole object.
    text.back() = '}';
    return text;
}
