/*
 * Binds a listener to a component's method when a template is parsed, and calls it by name later.
 * Parsing resolves target, method and argument once, into a setter that holds node indexes and
 * values; the setter turns these into references for each instance. Cloning copies a call and then
 * remaps its references. invoke chooses between the fixed argument and the event's value.
 */
#include "platform/engine/MethodCall.h"

#include <spdlog/spdlog.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"

namespace platform {

// A listener bound to the event's value passes on the empty argument here, as there is no value to
// give.
bool MethodCall::invoke() const {
    return invoke(MethodArg{});
}

bool MethodCall::invoke(const MethodArg& eventValue) const {
    Component* c = target.get();
    if (!c) {
        spdlog::error("listener \"{}\" has lost its target", method);
        return false;
    }
    return c->Invoke(method, usesEventValue ? eventValue : argument);
}

namespace {

// A fixed argument compiled at load: a value, or a reference resolved per instance.
struct ArgumentSetter {
    MethodArg value;
    int node = -1;
    // InstanceContext::component reads any negative index as the transform, so -2 has to be caught
    // in resolve before that call.
    int component = -2;  // -2: the object itself

    MethodArg resolve(InstanceContext& inst) const {
        // No node means a plain value or a null reference, the same for all instances.
        if (node < 0) return value;
        if (component == -2) return Ref<GameObject>(inst.object(node));
        return Ref<Component>(inst.component(node, component));
    }
};

ArgumentSetter parseArgument(const Json& arg, const TypeInfo::Method& m, ParseContext& ctx) {
    ParsePathScope scope(ctx, "arg");
    ArgumentSetter out;
    if (m.arg == ArgKind::None) ctx.fail("method \"" + m.name + "\" takes no argument");
    switch (m.arg) {
        case ArgKind::None:
            break;
        case ArgKind::Bool:
            ctx.expect(arg.is_boolean(), "true or false");
            out.value = arg.get<bool>();
            break;
        case ArgKind::Int:
            out.value = static_cast<int>(parseInteger(arg, ctx, INT32_MIN, INT32_MAX));
            break;
        case ArgKind::Float:
            out.value = static_cast<float>(parseNumber(arg, ctx));
            break;
        case ArgKind::String:
            out.value = parseString(arg, ctx);
            break;
        case ArgKind::Object:
            out.node = parseObjectRef(arg, ctx);
            // A null reference is still stored as a Ref, so the argument keeps its kind and does
            // not look like a missing one.
            if (out.node < 0) out.value = Ref<GameObject>();
            break;
        case ArgKind::Component: {
            std::string typeName;
            out.node = parseObjectRef(arg, ctx, &typeName);
            if (out.node < 0) {
                out.value = Ref<Component>();
            } else {
                // argType is dereferenced, so a method of this kind must be registered with one.
                out.component = ctx.resolveComponent(out.node, *m.argType, typeName);
            }
            break;
        }
    }
    return out;
}

}  // namespace

FieldSetter<MethodCall> FieldCodec<MethodCall>::parse(const Json& value, ParseContext& ctx) {
    ctx.expect(value.is_object(), "a listener {\"target\": ..., \"method\": ...}");
    for (const auto& [key, item] : value.items()) {
        if (key != "target" && key != "method" && key != "arg")
            ctx.fail("unknown key \"" + key + "\" in listener");
    }
    ctx.expect(value.contains("target") && value.contains("method"),
               "a listener with \"target\" and \"method\"");
    std::string method;
    {
        ParsePathScope scope(ctx, "method");
        method = parseString(value["method"], ctx);
    }
    int node = -1, index = -1;
    const TypeInfo::Method* m = nullptr;
    {
        ParsePathScope scope(ctx, "target");
        std::string typeName;
        node = parseObjectRef(value["target"], ctx, &typeName);
        if (node < 0) ctx.fail("a listener needs a target");
        const TypeInfo* wanted = typeName.empty() ? nullptr : TypeRegistry::find(typeName);
        if (!typeName.empty() && !wanted) ctx.fail("unknown component type \"" + typeName + "\"");
        // The first fitting component wins: if those at 1 and 2 both have the method, index
        // becomes 1, unless the target names a type that only the one at 2 is.
        for (int i = 0; i < ctx.componentCount(node) && !m; ++i) {
            const TypeInfo& type = ctx.componentType(node, i);
            if (wanted && !type.isA(*wanted)) continue;
            if ((m = type.findMethod(method))) index = i;
        }
        if (!m) ctx.fail("no component of the target has a method \"" + method + "\"");
    }
    // Settled at load: without "arg", a one-argument method gets the event's value, and a method
    // of kind None gets the empty argument.
    bool usesEventValue = !value.contains("arg") && m->arg != ArgKind::None;
    ArgumentSetter arg;
    if (value.contains("arg")) arg = parseArgument(value["arg"], *m, ctx);
    // Everything is captured by value because the setter is used after parsing ends, when the
    // locals and the Json may be gone.
    return [node, index, method, arg, usesEventValue](MethodCall& call, InstanceContext& inst) {
        call.target = Ref<Component>(inst.component(node, index));
        call.method = method;
        call.argument = arg.resolve(inst);
        call.usesEventValue = usesEventValue;
    };
}

void FieldCodec<MethodCall>::clone(const MethodCall& s, MethodCall& d, CloneContext& ctx) {
    d = s;
    // The plain copy still refers to the source's target and argument, so each reference is
    // replaced by what the context maps it to; other values are right as copied.
    d.target = ctx.remap(s.target);
    if (auto* o = std::get_if<Ref<GameObject>>(&s.argument)) d.argument = ctx.remap(*o);
    if (auto* c = std::get_if<Ref<Component>>(&s.argument)) d.argument = ctx.remap(*c);
}

}  // namespace platform
