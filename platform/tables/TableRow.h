#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/TableDocument.h"

namespace platform {

class TableReader;

// One row of the resource a TableReader holds, valid until that reader loads again.
// Columns are read by name with the type the caller expects: a member that is absent reads
// as the type's default (0, 0.0f, empty text, empty list) and is reported once by the
// reader; a member of another JSON type throws TableLoadError naming resource, row key and
// column. Int columns take JSON integers in the 32-bit range, float columns any JSON number.
class TableRow {
public:
    std::string_view Key() const { return key_; }
    std::string_view Schema() const { return schema_; }

    int GetInt(std::string_view column) const;
    float GetFloat(std::string_view column) const;
    std::string GetString(std::string_view column) const;
    std::vector<int> GetIntList(std::string_view column) const;
    std::vector<float> GetFloatList(std::string_view column) const;
    std::vector<std::string> GetStringList(std::string_view column) const;

private:
    friend class TableReader;

    TableRow(const TableReader& reader, std::string_view key, std::string_view schema,
             std::span<const TableMember> members)
        : reader_(&reader), key_(key), schema_(schema), members_(members) {}

    const TableValue* member(std::string_view column) const;
    int toInt(const TableValue& value, std::string_view column, std::ptrdiff_t element) const;
    float toFloat(const TableValue& value, std::string_view column, std::ptrdiff_t element) const;
    std::string toString(const TableValue& value, std::string_view column, std::ptrdiff_t element) const;
    template <class T, class Convert>
    std::vector<T> toList(std::string_view column, Convert convert) const;
    [[noreturn]] void fail(std::string_view column, std::ptrdiff_t element, const std::string& what) const;
    [[noreturn]] void wrongType(std::string_view column, std::ptrdiff_t element, std::string_view expected,
                                const TableValue& found) const;

    const TableReader* reader_;
    std::string_view key_;
    std::string_view schema_;
    std::span<const TableMember> members_;
    // Callers read columns in the order the rows store them, so the next search starts after
    // the last member found.
    mutable std::size_t next_ = 0;
};

}  // namespace platform
