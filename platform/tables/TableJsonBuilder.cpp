/*
 * Builds a Json tree from the events of a streaming parse, refusing duplicate keys and numbers a
 * float cannot hold. Scalars go through put(), which adds to the innermost open container; open()
 * adds an empty container and pushes a frame for it, and the end events pop it. Errors go through
 * fail(), which records where the parse stood and returns false to stop it.
 */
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
bool TableJsonBuilder::number_integer(Json::number_integer_t value) {
    return put(value);
}
bool TableJsonBuilder::number_unsigned(Json::number_unsigned_t value) {
    return put(value);
}

bool TableJsonBuilder::number_float(Json::number_float_t, const Json::string_t& text) {
    // Every float of the tables is 32-bit: parse the text as float, so the double kept in
    // the document converts back to exactly that float.
    float parsed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    // 1e39 overflows a float and fails here. The end check also refuses text that was parsed only
    // in part.
    if (ec != std::errc() || ptr != end)
        return fail(fmt::format("number {} is outside the float range", text));
    return put(static_cast<double>(parsed));
}

bool TableJsonBuilder::string(Json::string_t& value) {
    return put(std::move(value));
}

bool TableJsonBuilder::binary(Json::binary_t&) {
    return fail("binary values are not part of the format");
}

bool TableJsonBuilder::start_object(std::size_t) {
    return open(Json::object());
}

bool TableJsonBuilder::key(Json::string_t& name) {
    Frame& frame = stack_.back();
    // insert() copies the name, so it can still be moved into pendingKey below.
    if (!frame.keys.insert(name).second) {
        // Set before failing, so the error location names the repeated key.
        frame.pendingKey = name;
        return fail("the same key appears twice");
    }
    frame.pendingKey = std::move(name);
    return true;
}

bool TableJsonBuilder::end_object() {
    stack_.pop_back();
    return true;
}

bool TableJsonBuilder::start_array(std::size_t) {
    return open(Json::array());
}

bool TableJsonBuilder::end_array() {
    stack_.pop_back();
    return true;
}

bool TableJsonBuilder::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    return fail(ex.what());
}

bool TableJsonBuilder::put(Json value) {
    // No open container means this value is the root.
    if (stack_.empty()) {
        root_ = std::move(value);
        return true;
    }
    Frame& frame = stack_.back();
    if (frame.value->is_array()) {
        frame.value->get_ref<Json::array_t&>().push_back(std::move(value));
    } else {
        // The key set already guarantees uniqueness; append without ordered_map's search.
        auto& members = static_cast<Json::object_t::Container&>(frame.value->get_ref<Json::object_t&>());
        // The key is copied, not moved, because fail() may still need it to locate an error inside
        // this value.
        members.emplace_back(frame.pendingKey, std::move(value));
    }
    return true;
}

bool TableJsonBuilder::open(Json value) {
    if (!put(std::move(value))) return false;
    Json* opened = &root_;
    if (!stack_.empty()) {
        Json& parent = *stack_.back().value;
        opened = parent.is_array() ? &parent.get_ref<Json::array_t&>().back()
                                   : &parent.get_ref<Json::object_t&>().back().second;
    }
    // The pointer into the parent stays valid while this frame is open: new values go to the
    // innermost container, so the parent cannot grow and reallocate until this one is popped.
    stack_.push_back(Frame{opened, {}, {}});
    return true;
}

bool TableJsonBuilder::fail(std::string what) {
    // Frame 0 is the resource object (its keys are row keys), frame 1 a row (keys are columns).
    if (stack_.size() >= 1 && stack_[0].value->is_object()) errorRowKey_ = stack_[0].pendingKey;
    // Deeper errors still report the outer two keys: a bad number in a list under column "cost" of
    // row "7" gives row "7" and column "cost".
    if (stack_.size() >= 2 && stack_[1].value->is_object()) errorColumn_ = stack_[1].pendingKey;
    error_ = std::move(what);
    return false;
}

}  // namespace platform
