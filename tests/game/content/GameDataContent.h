#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The shipped data tables as the content checks read them: every resource the schema lists, with the
// row keys that occur twice in it, and the rows of each table.
namespace gamedata {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const std::map<std::string, int>& ePrefabsMembers();
fs::path sourceDir();
fs::path assetsDir();
std::string readFile(const fs::path& path);
// Parses a data resource and reports every top-level row key that occurs twice; nlohmann would
// silently keep the last one, which would hide a lost row.
Json parseResource(const fs::path& path, std::vector<std::string>& duplicateKeys);
// Text ids the code looks up: string literals passed to getText or to a text-loader lookup.
std::vector<std::string> textIdsInSource(const std::string& source);
std::set<std::string> placeholders(const std::string& text);
bool hasType(const Json& value, const std::string& type);

class GameDataContent : public ::testing::Test {
protected:
    void SetUp() override;

    // The rows of one table: those of the first resource, then those of the second.
    const std::vector<const Json*>& rows(const std::string& table) { return rowsBySchema[table]; }

    const Json& single(const std::string& table);
    std::set<int> intColumn(const std::string& table, const std::string& column);
    std::set<std::string> stringColumn(const std::string& table, const std::string& column);

    Json schema;
    std::map<std::string, Json> resources;
    std::map<std::string, std::vector<std::string>> duplicates;
    std::map<std::string, std::vector<const Json*>> rowsBySchema;
};

}  // namespace gamedata
