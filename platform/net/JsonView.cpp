/*
 * Reads members and scalars out of a borrowed JSON value, giving an empty view or nothing where
 * the shape does not fit. Lookups chain because an empty view answers a further lookup with
 * another empty view. Numbers held in texts go through one strict parser shared by integer() and
 * number(). The view keeps a bare pointer, so the JSON value must outlive it and the views taken
 * from it.
 */
#include "platform/net/JsonView.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace platform {

namespace {

// The whole text as one number: blanks around it and a leading '+' allowed, nothing else.
template <typename T>
std::optional<T> numberInText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars reads a minus sign but no plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T result{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // The end check refuses leftovers: "12a" stops after 12 and gives nothing, as does "1.5" read
    // as an integer.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads "inf" and "nan" as floating-point values.
        if (!std::isfinite(result)) return std::nullopt;
    }
    return result;
}

}  // namespace

bool JsonView::has(std::string_view name) const {
    // A member that is present but null still counts here, unlike in exists().
    return isObject() && value_->contains(name);
}

JsonView JsonView::operator[](std::string_view name) const {
    if (!isObject()) return {};
    auto found = value_->find(name);
    return found == value_->end() ? JsonView{} : JsonView{*found};
}

JsonView JsonView::operator[](std::size_t index) const {
    if (!isArray() || index >= value_->size()) return {};
    return JsonView{(*value_)[index]};
}

std::size_t JsonView::size() const {
    // The library reports a size of 1 for texts, numbers and bools, so only containers are asked.
    return value_ != nullptr && (value_->is_array() || value_->is_object()) ? value_->size() : 0;
}

std::optional<std::string> JsonView::text() const {
    if (value_ == nullptr) return std::nullopt;
    if (value_->is_string()) return value_->get<std::string>();
    if (value_->is_number() || value_->is_boolean()) return writeJson(*value_);
    return std::nullopt;
}

std::optional<std::int64_t> JsonView::integer() const {
    if (value_ == nullptr) return std::nullopt;
    if (value_->is_number_integer()) {
        // An unsigned value above the int64 maximum would come out negative from the conversion
        // below.
        if (value_->is_number_unsigned() &&
            value_->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return value_->get<std::int64_t>();
    }
    if (value_->is_number_float()) {
        const double d = value_->get<double>();
        // The bound lies just inside the int64 range, about 9.22e18, because casting a double from
        // outside it is undefined.
        if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    if (value_->is_string()) return numberInText<std::int64_t>(value_->get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<double> JsonView::number() const {
    if (value_ == nullptr) return std::nullopt;
    if (value_->is_number()) return value_->get<double>();
    if (value_->is_string()) return numberInText<double>(value_->get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> JsonView::boolean() const {
    if (value_ == nullptr) return std::nullopt;
    if (value_->is_boolean()) return value_->get<bool>();
    // 2 gives nothing, and so does the fractional-typed 1.0.
    if (value_->is_number_integer()) {
        auto n = value_->get<std::int64_t>();
        if (n == 0 || n == 1) return n == 1;
        return std::nullopt;
    }
    if (value_->is_string()) {
        const auto& s = value_->get_ref<const std::string&>();
        if (s == "true") return true;
        if (s == "false") return false;
    }
    return std::nullopt;
}

}  // namespace platform
