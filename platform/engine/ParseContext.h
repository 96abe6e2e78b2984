#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace platform {

class TypeInfo;

// What a field codec sees while a template is loaded: error reporting that names the file, the object
// path and the field path, and the checks of references against the template's own object tree.
// Implemented by the template loader; codecs of other modules use it the same way.
class ParseContext {
public:
    virtual ~ParseContext() = default;

    // Fails the template load; the message is prefixed with the file, object and field path.
    [[noreturn]] virtual void fail(const std::string& problem) = 0;
    // Field path steps for messages ("onClick", "[0]", "target").
    virtual void pushPath(std::string step) = 0;
    virtual void popPath() = 0;

    // The node index of the object at `path`: "/" the template root, "/A/B" from the root, "." the object
    // that carries the component, ".." its parent, "A/B" below it. Fails when no object is there.
    virtual int resolveObject(std::string_view path) = 0;
    // The index of the first component on `node` that is `type` or derives from it (-1: the node's
    // transform); with `typeName`, only a component of that registered type (or a subtype). Fails when none.
    virtual int resolveComponent(int node, const TypeInfo& type, std::string_view typeName = {}) = 0;
    virtual int componentCount(int node) = 0;
    // The type of a component of `node` (-1: its transform).
    virtual const TypeInfo& componentType(int node, int index) = 0;
    // Whether a resource of the given path exists under the assets root (any known extension).
    virtual bool resourceExists(std::string_view path) = 0;

    // Fails unless `value` has the JSON type the codec expects.
    void expect(bool ok, std::string_view what) {
        if (!ok) fail("expected " + std::string(what));
    }
};

// Adds a field-path step for the duration of a scope.
class ParsePathScope {
public:
    ParsePathScope(ParseContext& ctx, std::string step) : ctx_(ctx) { ctx_.pushPath(std::move(step)); }
    ~ParsePathScope() { ctx_.popPath(); }
    ParsePathScope(const ParsePathScope&) = delete;
    ParsePathScope& operator=(const ParsePathScope&) = delete;

private:
    ParseContext& ctx_;
};

}  // namespace platform
