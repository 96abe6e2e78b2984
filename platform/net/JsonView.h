#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Json.h"

namespace platform {

// A tolerant, read-only look at a JSON value for reading replies: a missing
// member or element gives an empty view instead of failing, and scalars are
// converted where a reply may send a number for a text or a text for a number.
class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const Json& value) : value_(&value) {}

    bool exists() const { return value_ != nullptr && !value_->is_null(); }
    bool isObject() const { return value_ != nullptr && value_->is_object(); }
    bool isArray() const { return value_ != nullptr && value_->is_array(); }
    bool has(std::string_view name) const;

    // Member of an object; an empty view when this is no object or lacks it.
    JsonView operator[](std::string_view name) const;
    // Element of an array; an empty view when this is no array or is too short.
    JsonView operator[](std::size_t index) const;
    // Elements of an array, members of an object, else 0.
    std::size_t size() const;

    // A text as it is; a number or a bool as its JSON text. Nothing for null, arrays, objects.
    std::optional<std::string> text() const;
    // A whole number, or a text holding one (surrounding blanks allowed).
    // A fractional number is truncated toward zero; out of range gives nothing.
    std::optional<std::int64_t> integer() const;
    // A number, or a text holding one.
    std::optional<double> number() const;
    // A bool, the numbers 0 and 1, or the texts "true" and "false".
    std::optional<bool> boolean() const;

    std::string textOr(std::string_view fallback) const { return text().value_or(std::string(fallback)); }
    std::int64_t integerOr(std::int64_t fallback) const { return integer().value_or(fallback); }
    double numberOr(double fallback) const { return number().value_or(fallback); }
    bool booleanOr(bool fallback) const { return boolean().value_or(fallback); }

    const Json* raw() const { return value_; }

private:
    const Json* value_ = nullptr;
};

}  // namespace platform
