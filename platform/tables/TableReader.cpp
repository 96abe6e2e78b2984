/*
 * Loads one resource into a JSON document and indexes its rows by schema name. Load() reads the
 * file and hands its text to LoadText(), which parses it through TableJsonBuilder, moves the
 * result into document_ and lets index() check and list the rows. The index holds pointers into
 * document_, so the two are replaced and cleared together. Rows handed out by GetRows() refer back
 * to the reader, and report absent columns to it.
 */
#include "platform/tables/TableReader.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/tables/TableJsonBuilder.h"
#include "platform/tables/TableLoadError.h"

namespace platform {
namespace {

constexpr std::string_view kSchemaMember = "_gdeSchema";

}  // namespace

// The root is captured by value because the resolver outlives the constructor's argument.
TableReader::TableReader(const std::filesystem::path& assetsRoot)
    : resolve_([assetsRoot](std::string_view name) { return assetsRoot / (std::string(name) + ".json"); }) {}

TableReader::TableReader(ResourcePathResolver resolver) : resolve_(std::move(resolver)) {}

void TableReader::Load(std::string_view resourceName) {
    // Comes before anything that can throw, so an unreadable file also leaves the reader empty.
    clear();
    const std::filesystem::path path = resolve_(resourceName);
    const auto cannotRead = [&] {
        return TableLoadError(std::string(resourceName), "", "",
                              fmt::format("cannot read {}", path.string()));
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) throw cannotRead();
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw cannotRead();
    LoadText(resourceName, text);
}

void TableReader::LoadText(std::string_view resourceName, std::string_view text) {
    clear();
    const std::string name(resourceName);
    // Parsed into a local, so a syntax error or a root that is no object does not reach document_.
    Json document;
    TableJsonBuilder builder(document);
    if (!Json::sax_parse(text, &builder)) {
        throw TableLoadError(name, builder.errorRowKey(), builder.errorColumn(), builder.error());
    }
    if (!document.is_object())
        throw TableLoadError(name, "", "", "the resource is not a JSON object of rows");
    document_ = std::move(document);
    resourceName_ = name;
    try {
        // Runs after the move because the entries point into document_ itself; the catch drops a
        // half-built index.
        index();
    } catch (...) {
        clear();
        throw;
    }
}

void TableReader::index() {
    const auto& rows = document_.get_ref<const Json::object_t&>();
    rows_.reserve(rows.size());
    for (const auto& [key, members] : rows) {
        if (!members.is_object()) throw TableLoadError(resourceName_, key, "", "a row must be a JSON object");
        const std::string* schema = nullptr;
        for (const auto& [column, value] : members.get_ref<const Json::object_t&>()) {
            // A schema member that is not a string counts as absent and ends in the error below.
            if (column == kSchemaMember && value.is_string()) schema = &value.get_ref<const std::string&>();
        }
        if (!schema) {
            throw TableLoadError(resourceName_, key, std::string(kSchemaMember),
                                 "every row needs its schema name as text");
        }
        // The size before the push is the index this row is about to get.
        bySchema_[*schema].push_back(rows_.size());
        rows_.push_back(Entry{&key, schema, &members});
    }
}

void TableReader::clear() {
    resourceName_.clear();
    document_ = Json();
    rows_.clear();
    bySchema_.clear();
    missing_.clear();
}

std::vector<TableRow> TableReader::GetRows(std::string_view schema) const {
    std::vector<TableRow> rows;
    const auto found = bySchema_.find(schema);
    if (found == bySchema_.end()) return rows;
    rows.reserve(found->second.size());
    for (const std::size_t i : found->second) {
        const Entry& entry = rows_[i];
        rows.push_back(TableRow(*this, *entry.key, *entry.schema, *entry.members));
    }
    return rows;
}

void TableReader::ReportMissing(const std::string& schema, std::string_view column,
                                const std::string& key) const {
    // The insert succeeds once per table and column, so a column lacking in a thousand rows is
    // logged for the first one read.
    if (missing_.emplace(schema, std::string(column)).second) {
        spdlog::warn("{}: row \"{}\" has no column {}.{}; it and any later row without it read the default",
                     resourceName_, key, schema, column);
    }
}

}  // namespace platform
