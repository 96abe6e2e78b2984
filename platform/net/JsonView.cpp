#include "platform/net/JsonView.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

bool JsonView::has(std::string_view name) const {
    return isObject() && _value->contains(name);
}

JsonView JsonView::operator[](std::string_view name) const {
    if (!isObject()) return {};
    auto found = _value->find(name);
    return found == _value->end() ? JsonView{} : JsonView{*found};
}

JsonView JsonView::operator[](std::size_t index) const {
    if (!isArray() || index >= _value->size()) return {};
    return JsonView{(*_value)[index]};
}

std::size_t JsonView::size() const {
    return _value != nullptr && (_value->is_array() || _value->is_object()) ? _value->size() : 0;
}

std::optional<std::string> JsonView::text() const {
    if (_value == nullptr) return std::nullopt;
    if (_value->is_string()) return _value->get<std::string>();
    if (_value->is_number() || _value->is_boolean()) return writeJson(*_value);
    return std::nullopt;
}

std::optional<std::int64_t> JsonView::integer() const {
    if (_value == nullptr) return std::nullopt;
    if (_value->is_number_integer()) {
        if (_value->is_number_unsigned() &&
            _value->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return _value->get<std::int64_t>();
    }
    if (_value->is_number_float()) {
        const double d = _value->get<double>();
        if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    if (_value->is_string()) {
        const std::string& s = _value->get_ref<const std::string&>();
        auto digits = trimmed(s);
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        std::int64_t result = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        return result;
    }
    return std::nullopt;
}

std::optional<double> JsonView::number() const {
    if (_value == nullptr) return std::nullopt;
    if (_value->is_number()) return _value->get<double>();
    if (_value->is_string()) {
        auto digits = trimmed(_value->get_ref<const std::string&>());
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        double result = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        return result;
    }
    return std::nullopt;
}

std::optional<bool> JsonView::boolean() const {
    if (_value == nullptr) return std::nullopt;
    if (_value->is_boolean()) return _value->get<bool>();
    if (_value->is_number_integer()) {
        auto n = _value->get<std::int64_t>();
        if (n == 0 || n == 1) return n == 1;
        return std::nullopt;
    }
    if (_value->is_string()) {
        const auto& s = _value->get_ref<const std::string&>();
        if (s == "true") return true;
        if (s == "false") return false;
    }
    return std::nullopt;
}

}  // namespace platform
