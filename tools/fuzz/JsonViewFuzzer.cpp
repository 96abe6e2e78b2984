// The server-reply reader: any text either is no JSON or gives a value every view call reads
// without fault, missing members and elements included.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/net/Json.h"
#include "platform/net/JsonView.h"

namespace {

void walk(const platform::JsonView& view, int depth) {
    (void)view.exists();
    (void)view.text();
    (void)view.integer();
    (void)view.number();
    (void)view.boolean();
    (void)view.has("result");
    (void)view[""].textOr("");
    const std::size_t size = view.size();
    if (size > 0 && !view.isArray() && !view.isObject()) __builtin_trap();
    (void)view[size].integerOr(0);  // one past the end
    if (depth == 0) return;
    if (view.isArray()) {
        for (std::size_t i = 0; i < size; ++i) walk(view[i], depth - 1);
    } else if (view.isObject()) {
        for (const auto& [name, value] : view.raw()->items()) {
            walk(view[name], depth - 1);
            (void)value;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto json = platform::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (json) walk(platform::JsonView(*json), 16);
    return 0;
}
