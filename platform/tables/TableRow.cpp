#include "platform/tables/TableRow.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/tables/TableLoadError.h"
#include "platform/tables/TableReader.h"

namespace platform {
namespace {

using Kind = TableValue::Kind;

// No element: the member itself is the value.
constexpr std::ptrdiff_t kWhole = -1;

std::string_view jsonKind(const TableValue& value) {
    switch (value.kind) {
        case Kind::Integer:
        case Kind::Unsigned:
            return "an integer";
        case Kind::Float:
            return "a float number";
        case Kind::String:
            return "a string";
        case Kind::List:
            return "a list";
        case Kind::Object:
            return "an object";
        case Kind::Boolean:
            return "a boolean";
        case Kind::Null:
            break;
    }
    return "null";
}

}  // namespace

const TableValue* TableRow::member(std::string_view column) const {
    // Rows have a few dozen members at most, read mostly in stored order: a scan from the
    // last find costs one comparison a column.
    const std::size_t count = members_.size();
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = next_ + n < count ? next_ + n : next_ + n - count;
        if (members_[i].name == column) {
            next_ = i + 1 < count ? i + 1 : 0;
            return &members_[i].value;
        }
    }
    reader_->ReportMissing(schema_, column, key_);
    return nullptr;
}

int TableRow::GetInt(std::string_view column) const {
    const TableValue* value = member(column);
    return value ? toInt(*value, column, kWhole) : 0;
}

float TableRow::GetFloat(std::string_view column) const {
    const TableValue* value = member(column);
    return value ? toFloat(*value, column, kWhole) : 0.0f;
}

std::string TableRow::GetString(std::string_view column) const {
    const TableValue* value = member(column);
    return value ? toString(*value, column, kWhole) : std::string();
}

std::vector<int> TableRow::GetIntList(std::string_view column) const {
    return toList<int>(
        column, [this](const TableValue& v, std::string_view c, std::ptrdiff_t i) { return toInt(v, c, i); });
}

std::vector<float> TableRow::GetFloatList(std::string_view column) const {
    return toList<float>(column, [this](const TableValue& v, std::string_view c, std::ptrdiff_t i) {
        return toFloat(v, c, i);
    });
}

std::vector<std::string> TableRow::GetStringList(std::string_view column) const {
    return toList<std::string>(column, [this](const TableValue& v, std::string_view c, std::ptrdiff_t i) {
        return toString(v, c, i);
    });
}

int TableRow::toInt(const TableValue& value, std::string_view column, std::ptrdiff_t element) const {
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    if (value.kind == Kind::Unsigned) {
        const std::uint64_t n = value.unsignedInteger;
        if (n > static_cast<std::uint64_t>(kMax))
            fail(column, element, fmt::format("{} is outside the int range", n));
        return static_cast<int>(n);
    }
    if (value.kind == Kind::Integer) {
        const std::int64_t n = value.integer;
        if (n < kMin || n > kMax) fail(column, element, fmt::format("{} is outside the int range", n));
        return static_cast<int>(n);
    }
    wrongType(column, element, "an integer", value);
}

float TableRow::toFloat(const TableValue& value, std::string_view column, std::ptrdiff_t element) const {
    // Float texts were parsed straight to float by the reader, so this cast is exact.
    if (value.kind == Kind::Float) return static_cast<float>(value.number);
    if (value.kind == Kind::Unsigned) return static_cast<float>(value.unsignedInteger);
    if (value.kind == Kind::Integer) return static_cast<float>(value.integer);
    wrongType(column, element, "a number", value);
}

std::string TableRow::toString(const TableValue& value, std::string_view column,
                               std::ptrdiff_t element) const {
    if (value.kind == Kind::String) return std::string(value.text);
    wrongType(column, element, "a string", value);
}

template <class T, class Convert>
std::vector<T> TableRow::toList(std::string_view column, Convert convert) const {
    std::vector<T> list;
    const TableValue* value = member(column);
    if (!value) return list;
    if (value->kind != Kind::List) wrongType(column, kWhole, "a list", *value);
    const auto elements = reader_->document_.elements(*value);
    list.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        list.push_back(convert(elements[i], column, static_cast<std::ptrdiff_t>(i)));
    }
    return list;
}

void TableRow::fail(std::string_view column, std::ptrdiff_t element, const std::string& what) const {
    const std::string where = element == kWhole ? what : fmt::format("element {}: {}", element, what);
    throw TableLoadError(reader_->ResourceName(), std::string(key_), std::string(column), where);
}

void TableRow::wrongType(std::string_view column, std::ptrdiff_t element, std::string_view expected,
                         const TableValue& found) const {
    fail(column, element, fmt::format("expected {}, found {}", expected, jsonKind(found)));
}

}  // namespace platform
