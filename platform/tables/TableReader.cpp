#include "platform/tables/TableReader.h"

#include <fstream>
#include <system_error>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/tables/TableJsonParser.h"
#include "platform/tables/TableLoadError.h"

namespace platform {
namespace {

constexpr std::string_view kSchemaMember = "_gdeSchema";

}  // namespace

TableReader::TableReader(const std::filesystem::path& assetsRoot)
    : resolve_([assetsRoot](std::string_view name) { return assetsRoot / (std::string(name) + ".json"); }) {}

TableReader::TableReader(ResourcePathResolver resolver) : resolve_(std::move(resolver)) {}

void TableReader::Load(std::string_view resourceName) {
    clear();
    const std::string name(resourceName);
    const std::filesystem::path path = resolve_(resourceName);
    const auto cannotRead = [&] {
        text_.clear();
        return TableLoadError(name, "", "", fmt::format("cannot read {}", path.string()));
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) throw cannotRead();
    std::error_code sizeUnknown;
    if (const auto size = std::filesystem::file_size(path, sizeUnknown); !sizeUnknown) text_.reserve(size);
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        text_.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) throw cannotRead();
    parse(name);
}

void TableReader::LoadText(std::string_view resourceName, std::string_view text) {
    clear();
    text_.assign(text);
    parse(std::string(resourceName));
}

void TableReader::parse(const std::string& name) {
    try {
        if (auto failure = TableJsonParser::parse(text_, document_))
            throw TableLoadError(name, std::move(failure->rowKey), std::move(failure->column), failure->what);
        if (document_.root().kind != TableValue::Kind::Object)
            throw TableLoadError(name, "", "", "the resource is not a JSON object of rows");
        resourceName_ = name;
        index();
    } catch (...) {
        clear();
        throw;
    }
}

void TableReader::index() {
    const auto rows = document_.members(document_.root());
    rows_.reserve(rows.size());
    for (const TableMember& row : rows) {
        if (row.value.kind != TableValue::Kind::Object)
            throw TableLoadError(resourceName_, std::string(row.name), "", "a row must be a JSON object");
        const auto members = document_.members(row.value);
        const TableMember* schema = nullptr;
        for (const TableMember& member : members) {
            if (member.name == kSchemaMember && member.value.kind == TableValue::Kind::String)
                schema = &member;
        }
        if (!schema) {
            throw TableLoadError(resourceName_, std::string(row.name), std::string(kSchemaMember),
                                 "every row needs its schema name as text");
        }
        bySchema_[schema->value.text].push_back(static_cast<std::uint32_t>(rows_.size()));
        rows_.push_back(Entry{row.name, schema->value.text, members});
    }
}

void TableReader::clear() {
    resourceName_.clear();
    rows_.clear();
    bySchema_.clear();
    document_ = TableDocument();
    text_.clear();
    missing_.clear();
}

std::vector<TableRow> TableReader::GetRows(std::string_view schema) const {
    std::vector<TableRow> rows;
    const auto found = bySchema_.find(schema);
    if (found == bySchema_.end()) return rows;
    rows.reserve(found->second.size());
    for (const std::uint32_t i : found->second) {
        const Entry& entry = rows_[i];
        rows.push_back(TableRow(*this, entry.key, entry.schema, entry.members));
    }
    return rows;
}

void TableReader::ReportMissing(std::string_view schema, std::string_view column,
                                std::string_view key) const {
    if (missing_.emplace(std::string(schema), std::string(column)).second) {
        spdlog::warn("{}: row \"{}\" has no column {}.{}; it and any later row without it read the default",
                     resourceName_, key, schema, column);
    }
}

}  // namespace platform
