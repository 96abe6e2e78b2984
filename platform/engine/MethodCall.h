#pragma once

#include <string>

#include "platform/engine/FieldCodec.h"
#include "platform/engine/MethodArg.h"
#include "platform/engine/Ref.h"

namespace platform {

class Component;

// A call of a registered method by name on a component: what button and toggle listener lists hold.
// In templates:
//   {"target": {"ref": "/"}, "method": "OnClickButton", "arg": {"ref": "."}}
// The target is the first component on that object whose class has the method ("component" in the
// target picks one by type name). "arg" is fixed at load (bool, number, text, or an object or component
// reference); leaving it out for a one-argument method passes the event's own value instead.
class MethodCall {
public:
    MethodCall() = default;
    MethodCall(Ref<Component> inTarget, std::string inMethod, MethodArg inArgument = {})
        : target(inTarget), method(std::move(inMethod)), argument(std::move(inArgument)) {}

    // Calls it; false (logged) when the target is gone or has no such method.
    bool invoke() const;
    // For events with a value (a toggle's state): passed when the binding takes the event's value.
    bool invoke(const MethodArg& eventValue) const;

    Ref<Component> target;
    std::string method;
    MethodArg argument;
    bool usesEventValue = false;
};

template <>
struct FieldCodec<MethodCall> {
    static FieldSetter<MethodCall> parse(const Json& value, ParseContext& ctx);
    static void clone(const MethodCall& s, MethodCall& d, CloneContext& ctx);
};

}  // namespace platform
