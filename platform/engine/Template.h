#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/Vector3.h"

namespace platform {

class Engine;
class GameObject;
class InstanceContext;
class Transform;

// An object template: a compiled tree of objects with names, active flags, placements, components and
// field values, checked when it was loaded (see TemplateLoader). Instantiating never fails on content.
class Template {
public:
    using ObjectApplier = std::function<void(GameObject&, InstanceContext&)>;

    struct ComponentEntry {
        const TypeInfo* type = nullptr;
        bool enabled = true;
        std::vector<TypeInfo::FieldApplier> fields;
    };
    struct Node {
        std::string name;
        bool active = true;
        int parent = -1;
        Vector3 position;
        float rotation = 0;
        Vector3 scale = Vector3::one();
        const TypeInfo* transformType = nullptr;  // set by an object key such as "rect"
        std::vector<ComponentEntry> components;
        std::vector<ObjectApplier> extras;  // object keys of other modules, applied after the components
    };

    Template(std::string path, Json resolved, std::vector<Node> nodes)
        : path_(std::move(path)), resolved_(std::move(resolved)), nodes_(std::move(nodes)) {}

    // The root object's name.
    const std::string& name() const { return nodes_.front().name; }
    // The resource path it was loaded from ("Prefabs/UI/UIPopupQuit"), or the file for inline ones.
    const std::string& path() const { return path_; }
    // Root first, every parent before its children, children in sibling order.
    const std::vector<Node>& nodes() const { return nodes_; }
    // The document after its base was applied; templates that extend this one start from it.
    const Json& resolved() const { return resolved_; }

    // Makes the objects. Without a parent the root is placed at its template values in the world; with
    // one, they are its local values, unless worldPositionStays, which keeps them as world values.
    // Awake and OnEnable of the active objects run, parent first, before this returns.
    GameObject& instantiate(Engine& engine, Transform* parent = nullptr,
                            bool worldPositionStays = false) const;

private:
    std::string path_;
    Json resolved_;
    std::vector<Node> nodes_;
};

}  // namespace platform
