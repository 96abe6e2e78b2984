/*
 * Converts the members of one row to C++ values. The getters look a column up through member(): an
 * absent one is reported to the reader and yields zero or an empty value, while a present one of
 * the wrong type or range throws a TableLoadError naming resource, row and column. Lists go
 * through toList(), which applies the same scalar conversions to the elements and passes on their
 * index for the message.
 */
#include "platform/tables/TableRow.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/tables/TableLoadError.h"
#include "platform/tables/TableReader.h"

namespace platform {
namespace {

// No element: the member itself is the value.
constexpr std::ptrdiff_t kWhole = -1;

// is_number_integer() is also true for unsigned values, so the first test covers both kinds.
std::string jsonKind(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) return "an integer";
    if (value.is_number_float()) return "a float number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    if (value.is_boolean()) return "a boolean";
    return "null";
}

}  // namespace

// A column given as JSON null is found, not missing: it goes on to the conversion and throws
// there.
const TableRow::Json* TableRow::member(std::string_view column) const {
    // Rows have a few dozen members at most; a scan beats building a key for find().
    for (const auto& [name, value] : members_->get_ref<const Json::object_t&>()) {
        if (name == column) return &value;
    }
    reader_->ReportMissing(*schema_, column, *key_);
    return nullptr;
}

int TableRow::GetInt(std::string_view column) const {
    const Json* value = member(column);
    return value ? toInt(*value, column, kWhole) : 0;
}

float TableRow::GetFloat(std::string_view column) const {
    const Json* value = member(column);
    return value ? toFloat(*value, column, kWhole) : 0.0f;
}

std::string TableRow::GetString(std::string_view column) const {
    const Json* value = member(column);
    return value ? toString(*value, column, kWhole) : std::string();
}

std::vector<int> TableRow::GetIntList(std::string_view column) const {
    // The lambda passes on the element index, so a bad entry is reported by its position in the
    // list.
    return toList<int>(
        column, [this](const Json& v, std::string_view c, std::ptrdiff_t i) { return toInt(v, c, i); });
}

std::vector<float> TableRow::GetFloatList(std::string_view column) const {
    return toList<float>(
        column, [this](const Json& v, std::string_view c, std::ptrdiff_t i) { return toFloat(v, c, i); });
}

std::vector<std::string> TableRow::GetStringList(std::string_view column) const {
    return toList<std::string>(
        column, [this](const Json& v, std::string_view c, std::ptrdiff_t i) { return toString(v, c, i); });
}

int TableRow::toInt(const Json& value, std::string_view column, std::ptrdiff_t element) const {
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    // Has to come before the signed test, which unsigned values pass too. 2147483647 is accepted
    // and 2147483648 throws.
    if (value.is_number_unsigned()) {
        const auto n = value.get<Json::number_unsigned_t>();
        if (n > static_cast<Json::number_unsigned_t>(kMax))
            fail(column, element, fmt::format("{} is outside the int range", n));
        return static_cast<int>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<Json::number_integer_t>();
        // Both sides are compared in 64 bits before narrowing: -2147483648 passes and -2147483649
        // throws.
        if (n < kMin || n > kMax) fail(column, element, fmt::format("{} is outside the int range", n));
        return static_cast<int>(n);
    }
    // Throws in all cases, which is why no return follows.
    wrongType(column, element, "an integer", value);
}

float TableRow::toFloat(const Json& value, std::string_view column, std::ptrdiff_t element) const {
    // Float texts were parsed straight to float by the reader, so this cast is exact.
    if (value.is_number_float()) return static_cast<float>(value.get<double>());
    // A whole number is welcome in a float column: 5 reads as 5.0f. Beyond 2^24 an integer may be
    // rounded to the nearest float.
    if (value.is_number_unsigned()) return static_cast<float>(value.get<Json::number_unsigned_t>());
    if (value.is_number_integer()) return static_cast<float>(value.get<Json::number_integer_t>());
    wrongType(column, element, "a number", value);
}

std::string TableRow::toString(const Json& value, std::string_view column, std::ptrdiff_t element) const {
    if (value.is_string()) return value.get_ref<const std::string&>();
    wrongType(column, element, "a string", value);
}

template <class T, class Convert>
std::vector<T> TableRow::toList(std::string_view column, Convert convert) const {
    std::vector<T> list;
    const Json* value = member(column);
    if (!value) return list;
    // A lone value is not taken as a list of one. An empty list gives the same result as an absent
    // column, but without a report.
    if (!value->is_array()) wrongType(column, kWhole, "a list", *value);
    const auto& elements = value->get_ref<const Json::array_t&>();
    list.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The first element that does not convert throws, and the part of the list already built
        // is discarded.
        list.push_back(convert(elements[i], column, static_cast<std::ptrdiff_t>(i)));
    }
    return list;
}

void TableRow::fail(std::string_view column, std::ptrdiff_t element, const std::string& what) const {
    // For the third entry of a list the text starts with "element 2: ", counting from zero; for a
    // whole member it is the bare cause.
    const std::string where = element == kWhole ? what : fmt::format("element {}: {}", element, what);
    throw TableLoadError(reader_->ResourceName(), *key_, std::string(column), where);
}

void TableRow::wrongType(std::string_view column, std::ptrdiff_t element, std::string_view expected,
                         const Json& found) const {
    fail(column, element, fmt::format("expected {}, found {}", expected, jsonKind(found)));
}

}  // namespace platform
