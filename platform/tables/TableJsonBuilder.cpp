#include "platform/tables/TableJsonBuilder.h"

#include <charconv>
#include <utility>

#include <fmt/format.h>

namespace platform {

bool TableJsonBuilder::null() {
    return put(nullptr);
}
bool TableJsonBuilder::boolean(bool value) {
    return put(value);
}
bool TableJsonBuilder::number_integer(json::number_integer_t value) {
    return put(value);
}
bool TableJsonBuilder::number_unsigned(json::number_unsigned_t value) {
    return put(value);
}

bool TableJsonBuilder::number_float(json::number_float_t, const json::string_t& text) {
    // Every float of the tables is 32-bit: parse the text as float, so the double kept in
    // the document converts back to exactly that float.
    float parsed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc() || ptr != end)
        return fail(fmt::format("number {} is outside the float range", text));
    return put(static_cast<double>(parsed));
}

bool TableJsonBuilder::string(json::string_t& value) {
    return put(std::move(value));
}

bool TableJsonBuilder::binary(json::binary_t&) {
    return fail("binary values are not part of the format");
}

bool TableJsonBuilder::start_object(std::size_t) {
    return open(json::object());
}

bool TableJsonBuilder::key(json::string_t& name) {
    Frame& frame = _stack.back();
    if (!frame.keys.insert(name).second) {
        frame.pendingKey = name;
        return fail("the same key appears twice");
    }
    frame.pendingKey = std::move(name);
    return true;
}

bool TableJsonBuilder::end_object() {
    _stack.pop_back();
    return true;
}

bool TableJsonBuilder::start_array(std::size_t) {
    return open(json::array());
}

bool TableJsonBuilder::end_array() {
    _stack.pop_back();
    return true;
}

bool TableJsonBuilder::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    return fail(ex.what());
}

bool TableJsonBuilder::put(json value) {
    if (_stack.empty()) {
        _root = std::move(value);
        return true;
    }
    Frame& frame = _stack.back();
    if (frame.value->is_array()) {
        frame.value->get_ref<json::array_t&>().push_back(std::move(value));
    } else {
        // The key set already guarantees uniqueness; append without ordered_map's search.
        auto& members = static_cast<json::object_t::Container&>(frame.value->get_ref<json::object_t&>());
        members.emplace_back(frame.pendingKey, std::move(value));
    }
    return true;
}

bool TableJsonBuilder::open(json value) {
    if (!put(std::move(value))) return false;
    json* opened = &_root;
    if (!_stack.empty()) {
        json& parent = *_stack.back().value;
        opened = parent.is_array() ? &parent.get_ref<json::array_t&>().back()
                                   : &parent.get_ref<json::object_t&>().back().second;
    }
    _stack.push_back(Frame{opened, {}, {}});
    return true;
}

bool TableJsonBuilder::fail(std::string what) {
    // Frame 0 is the resource object (its keys are row keys), frame 1 a row (keys are columns).
    if (_stack.size() >= 1 && _stack[0].value->is_object()) _errorRowKey = _stack[0].pendingKey;
    if (_stack.size() >= 2 && _stack[1].value->is_object()) _errorColumn = _stack[1].pendingKey;
    _error = std::move(what);
    return false;
}

}  // namespace platform
