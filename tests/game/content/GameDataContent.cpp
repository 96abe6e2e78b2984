/*
 * Loads the data tables into the test fixture and gives its checks their shared helpers. SetUp
 * reads the schema from the source tree, parses each resource it lists, then groups pointers to
 * the rows by the table name in their _gdeSchema member. The column helpers and single work on
 * those groups. The pointers lead into the resources map, so that map must not change while a test
 * uses them.
 */
#include "tests/game/content/GameDataContent.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/registry/ePrefabsList.h"

namespace gamedata {

const std::map<std::string, int>& ePrefabsMembers() {
    static const std::map<std::string, int> members = {
#define KV_MEMBER(name, value) {#name, value},
        KV_EPREFABS(KV_MEMBER)
#undef KV_MEMBER
    };
    return members;
}

fs::path sourceDir() {
    return fs::path(KORVANE_SOURCE_DIR);
}

fs::path assetsDir() {
    const char* env = std::getenv("KORVANE_ASSETS");
    // A variable that is set but empty counts as unset.
    return env != nullptr && *env != '\0' ? fs::path(env) : sourceDir() / "assets";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened gives an empty string here; Json::parse then throws on it.
    text << in.rdbuf();
    return text.str();
}

Json parseResource(const fs::path& path, std::vector<std::string>& duplicateKeys) {
    std::set<std::string> seen;
    auto callback = [&](int depth, nlohmann::json::parse_event_t event, Json& parsed) {
        // Keys of the outermost object arrive at depth 1, so repeats inside a row are not
        // reported.
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) {
            const auto key = parsed.get<std::string>();
            if (!seen.insert(key).second) duplicateKeys.push_back(key);
        }
        return true;
    };
    return Json::parse(readFile(path), callback);
}

std::vector<std::string> textIdsInSource(const std::string& source) {
    // The literal must be the whole argument, followed by a comma or a closing parenthesis.
    // Escapes stay as written in the source.
    static const std::regex call(
        R"re(\b(?:getText|GetText|GetLocalizedText|getLocalizedText)\s*\(\s*"((?:[^"\\]|\\.)*)"\s*[,)])re");
    std::vector<std::string> ids;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), call); it != std::sregex_iterator();
         ++it)
        ids.push_back((*it)[1].str());
    return ids;
}

std::set<std::string> placeholders(const std::string& text) {
    // The format part is dropped, so {0} and {0:N2} both give "0".
    static const std::regex ph(R"(\{(\d+)(?::[^}]*)?\})");
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), ph); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1].str());
    return out;
}

bool hasType(const Json& value, const std::string& type) {
    // The JSON spelling decides: 1 is an int and 1.0 a float, never the other way round.
    if (type == "int") return value.is_number_integer();
    if (type == "float") return value.is_number_float();
    if (type == "string") return value.is_string();
    // Strips one [] per call, so "int[][]" checks an array of int arrays. An empty array passes.
    if (type.size() > 2 && type.ends_with("[]")) {
        if (!value.is_array()) return false;
        const auto inner = type.substr(0, type.size() - 2);
        for (const auto& element : value)
            if (!hasType(element, inner)) return false;
        return true;
    }
    return false;
}

void GameDataContent::SetUp() {
    schema = Json::parse(readFile(sourceDir() / "tools" / "gamedata" / "schema.json"));
    for (const auto& name : schema["resources"]) {
        const auto file = name.get<std::string>();
        resources[file] = parseResource(assetsDir() / (file + ".json"), duplicates[file]);
    }
    // Runs once all resources are stored. Map order puts the rows of the alphabetically first
    // resource ahead.
    for (const auto& [file, resource] : resources)
        for (const auto& [key, row] : resource.items())
            rowsBySchema[row.value("_gdeSchema", "")].push_back(&row);
}

const Json& GameDataContent::single(const std::string& table) {
    const auto& list = rows(table);
    EXPECT_FALSE(list.empty()) << table;
    static const Json empty = Json::object();
    return list.empty() ? empty : *list.front();
}

std::set<int> GameDataContent::intColumn(const std::string& table, const std::string& column) {
    std::set<int> out;
    for (const auto* row : rows(table)) out.insert((*row)[column].get<int>());
    return out;
}

std::set<std::string> GameDataContent::stringColumn(const std::string& table, const std::string& column) {
    std::set<std::string> out;
    for (const auto* row : rows(table)) out.insert((*row)[column].get<std::string>());
    return out;
}

}  // namespace gamedata
