#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/tables/TableRow.h"

namespace platform {

// Where the file of a named data resource is.
using ResourcePathResolver = std::function<std::filesystem::path(std::string_view resourceName)>;

// The data-table reader. A data resource is one JSON object whose members are the rows, in
// resource order, each stored under its row key as an object with "_gdeSchema" (the name of
// its table) and one member per column. The reader holds one resource at a time: each load
// replaces what it held, and a failed load leaves it holding nothing, so a caller appending
// the rows of every load never appends a stale resource twice.
class TableReader {
public:
    // Resources are the files <assetsRoot>/<name>.json.
    explicit TableReader(const std::filesystem::path& assetsRoot);
    explicit TableReader(ResourcePathResolver resolver);

    // Throws TableLoadError when the file cannot be read or is not the row format.
    void Load(std::string_view resourceName);
    // The same, from text already in memory.
    void LoadText(std::string_view resourceName, std::string_view text);

    const std::string& ResourceName() const { return resourceName_; }
    std::size_t RowCount() const { return rows_.size(); }

    // The rows of one table in resource order; empty when the resource has none. The rows
    // read from this reader and are valid until its next load.
    std::vector<TableRow> GetRows(std::string_view schema) const;

    // Every (table, column) that some row of the current resource lacked when read.
    const std::set<std::pair<std::string, std::string>, std::less<>>& MissingColumns() const {
        return missing_;
    }

private:
    friend class TableRow;
    using Json = nlohmann::ordered_json;

    struct Entry {
        const std::string* key;
        const std::string* schema;
        const Json* members;
    };

    void clear();
    void index();
    void ReportMissing(const std::string& schema, std::string_view column, const std::string& key) const;

    ResourcePathResolver resolve_;
    std::string resourceName_;
    Json document_;
    std::vector<Entry> rows_;
    std::map<std::string, std::vector<std::size_t>, std::less<>> bySchema_;
    mutable std::set<std::pair<std::string, std::string>, std::less<>> missing_;
};

}  // namespace platform
