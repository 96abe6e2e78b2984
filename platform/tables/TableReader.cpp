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

TableReader::TableReader(const std::filesystem::path& assetsRoot)
    : _resolve([assetsRoot](std::string_view name) { return assetsRoot / (std::string(name) + ".json"); }) {}

TableReader::TableReader(ResourcePathResolver resolver) : _resolve(std::move(resolver)) {}

void TableReader::Load(std::string_view resourceName) {
    clear();
    const std::filesystem::path path = _resolve(resourceName);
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
    json document;
    TableJsonBuilder builder(document);
    if (!json::sax_parse(text, &builder)) {
        throw TableLoadError(name, builder.errorRowKey(), builder.errorColumn(), builder.error());
    }
    if (!document.is_object())
        throw TableLoadError(name, "", "", "the resource is not a JSON object of rows");
    _document = std::move(document);
    _resourceName = name;
    try {
        index();
    } catch (...) {
        clear();
        throw;
    }
}

void TableReader::index() {
    const auto& rows = _document.get_ref<const json::object_t&>();
    _rows.reserve(rows.size());
    for (const auto& [key, members] : rows) {
        if (!members.is_object()) throw TableLoadError(_resourceName, key, "", "a row must be a JSON object");
        const std::string* schema = nullptr;
        for (const auto& [column, value] : members.get_ref<const json::object_t&>()) {
            if (column == kSchemaMember && value.is_string()) schema = &value.get_ref<const std::string&>();
        }
        if (!schema) {
            throw TableLoadError(_resourceName, key, std::string(kSchemaMember),
                                 "every row needs its schema name as text");
        }
        _bySchema[*schema].push_back(_rows.size());
        _rows.push_back(Entry{&key, schema, &members});
    }
}

void TableReader::clear() {
    _resourceName.clear();
    _document = json();
    _rows.clear();
    _bySchema.clear();
    _missing.clear();
}

std::vector<TableRow> TableReader::GetRows(std::string_view schema) const {
    std::vector<TableRow> rows;
    const auto found = _bySchema.find(schema);
    if (found == _bySchema.end()) return rows;
    rows.reserve(found->second.size());
    for (const std::size_t i : found->second) {
        const Entry& entry = _rows[i];
        rows.push_back(TableRow(*this, *entry.key, *entry.schema, *entry.members));
    }
    return rows;
}

void TableReader::ReportMissing(const std::string& schema, std::string_view column,
                                const std::string& key) const {
    if (_missing.emplace(schema, std::string(column)).second) {
        spdlog::warn("{}: row \"{}\" has no column {}.{}; it and any later row without it read the default",
                     _resourceName, key, schema, column);
    }
}

}  // namespace platform
