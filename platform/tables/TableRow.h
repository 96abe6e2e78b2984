#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class TableReader;

// One row of the resource a TableReader holds, valid until that reader loads again.
// Columns are read by name with the type the caller expects: a member that is absent reads
// as the type's default (0, 0.0f, empty text, empty list) and is reported once by the
// reader; a member of another JSON type throws TableLoadError naming resource, row key and
// column. Int columns take JSON integers in the 32-bit range, float columns any JSON number.
class TableRow {
public:
    const std::string& Key() const { return *key_; }
    const std::string& Schema() const { return *schema_; }

    int GetInt(std::string_view column) const;
    float GetFloat(std::string_view column) const;
    std::string GetString(std::string_view column) const;
    std::vector<int> GetIntList(std::string_view column) const;
    std::vector<float> GetFloatList(std::string_view column) const;
    std::vector<std::string> GetStringList(std::string_view column) const;

private:
    friend class TableReader;
    using Json = nlohmann::ordered_json;

    TableRow(const TableReader& reader, const std::string& key, const std::string& schema,
             const Json& members)
        : reader_(&reader), key_(&key), schema_(&schema), members_(&members) {}

    const Json* member(std::string_view column) const;
    int toInt(const Json& value, std::string_view column, std::ptrdiff_t element) const;
    float toFloat(const Json& value, std::string_view column, std::ptrdiff_t element) const;
    std::string toString(const Json& value, std::string_view column, std::ptrdiff_t element) const;
    template <class T, class Convert>
    std::vector<T> toList(std::string_view column, Convert convert) const;
    [[noreturn]] void fail(std::string_view column, std::ptrdiff_t element, const std::string& what) const;
    [[noreturn]] void wrongType(std::string_view column, std::ptrdiff_t element, std::string_view expected,
                                const Json& found) const;

    const TableReader* reader_;
    const std::string* key_;
    const std::string* schema_;
    const Json* members_;
};

}  // namespace platform
