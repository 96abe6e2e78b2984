/*
 * Turns a JSON object tree into a flat list of template nodes, and merges a derived document onto
 * its base. Compiling takes two passes: the first records each object's parent, name, flags and
 * component types, the second parses placements, object keys and field values, which may refer to
 * objects anywhere in the tree. Field parsers call back through ParseContext to resolve those
 * references and to report errors against the current object and a stack of path steps. Keys added
 * with addObjectKey() sit in one shared map that both passes consult, so they must be registered
 * before a document using them is compiled.
 */
#include "platform/engine/TemplateLoader.h"

#include <fmt/format.h>

#include <map>

#include "platform/engine/FieldCodec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParseContext.h"
#include "platform/engine/TemplateError.h"
#include "platform/engine/TypeRegistry.h"

namespace platform {
namespace {

struct ObjectKey {
    TemplateLoader::ObjectKeyParser parse;
    // Null when the key does not change the kind of transform; the object then counts as carrying
    // a plain Transform.
    const TypeInfo* transformType = nullptr;
};

// Built on the first call, so a module may register its keys during static initialization whatever
// order the modules start in.
std::map<std::string, ObjectKey, std::less<>>& objectKeys() {
    static std::map<std::string, ObjectKey, std::less<>> keys;
    return keys;
}

// Empty steps are dropped: "/a//b/" gives "a" and "b", and "" or "/" gives no steps at all. The
// views point into `path`, so its text must outlive the result.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> steps;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        if (!step.empty()) steps.push_back(step);
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return steps;
}

// Reads one template document into nodes, checking it as it goes.
class Compiler : public ParseContext {
public:
    // Keeps a reference to `resourceExists`, not a copy, so the function must outlive the
    // compiler.
    Compiler(std::string fileName, const std::function<bool(std::string_view)>& resourceExists)
        : file_(std::move(fileName)), resourceExists_(resourceExists) {}

    // Returns nodes in depth-first order, each parent before its children: a root A with children
    // B (holding C) and D becomes A=0, B=1, C=2, D=3 with parents -1, 0, 1, 0. The nodes are moved
    // out, so a compiler serves one run.
    std::vector<Template::Node> run(const Json& document, const std::string& defaultName) {
        buildNode(document, -1, defaultName);
        for (std::size_t i = 0; i < nodes_.size(); ++i) parseNode(static_cast<int>(i));
        return std::move(nodes_);
    }

    [[noreturn]] void fail(const std::string& problem) override {
        std::string where;
        // A dot goes before a step unless it is the first or an index: "components", "[0]" reads
        // components[0], and "transform", "position" reads transform.position.
        for (const std::string& step : steps_) {
            if (!where.empty() && step.front() != '[') where += '.';
            where += step;
        }
        std::string object = current_ >= 0 ? objectPath(current_) : std::string("(root)");
        throw TemplateError(where.empty() ? fmt::format("{}: {}: {}", file_, object, problem)
                                          : fmt::format("{}: {}: {}: {}", file_, object, where, problem));
    }
    void pushPath(std::string step) override { steps_.push_back(std::move(step)); }
    void popPath() override { steps_.pop_back(); }

    // Walks from the object being parsed, or from the root (node 0) when the path starts with a
    // slash. An empty path means the object itself. From Root/Frame, "../Button" goes up to node 0
    // and then to its child Button. The result is a valid node index, since a failed step throws.
    int resolveObject(std::string_view path) override {
        int at = current_;
        if (path.starts_with('/')) at = 0;
        for (std::string_view step : splitPath(path)) {
            if (step == ".") continue;
            if (step == "..") {
                at = nodes_[static_cast<std::size_t>(at)].parent;
                if (at < 0) fail(fmt::format("reference \"{}\" leaves the template", path));
                continue;
            }
            at = childNamed(at, step);
            if (at < 0) fail(fmt::format("no object at path \"{}\"", path));
        }
        return at;
    }

    // Returns an index into the node's components, or -1 for its transform. An empty `typeName`
    // accepts the field's own type; a given one must name that type or one derived from it. With
    // several matches the first component wins.
    int resolveComponent(int node, const TypeInfo& type, std::string_view typeName) override {
        const TypeInfo* wanted = &type;
        if (!typeName.empty()) {
            wanted = TypeRegistry::find(typeName);
            if (!wanted) fail(fmt::format("unknown component type \"{}\"", typeName));
            if (!wanted->isA(type)) fail(fmt::format("\"{}\" is not a {}", typeName, type.name()));
        }
        // The transform is tested before the list because it is not stored there.
        if (componentType(node, -1).isA(*wanted)) return -1;
        const auto& comps = nodes_[static_cast<std::size_t>(node)].components;
        for (std::size_t i = 0; i < comps.size(); ++i) {
            if (comps[i].type->isA(*wanted)) return static_cast<int>(i);
        }
        fail(fmt::format("object \"{}\" has no {} component", objectPath(node), wanted->name()));
    }

    int componentCount(int node) override {
        return static_cast<int>(nodes_[static_cast<std::size_t>(node)].components.size());
    }

    const TypeInfo& componentType(int node, int index) override {
        const Template::Node& n = nodes_[static_cast<std::size_t>(node)];
        // Relies on pass 1 having set transformType on every node, as a reference may ask about an
        // object whose own fields are parsed later.
        if (index < 0) return n.transformType ? *n.transformType : TypeRegistry::add<Transform>();
        return *n.components[static_cast<std::size_t>(index)].type;
    }

    // With no function supplied the answer is false, so a parser that insists on an existing
    // resource rejects the value.
    bool resourceExists(std::string_view path) override { return resourceExists_ && resourceExists_(path); }

private:
    std::string objectPath(int node) const {
        const Template::Node& n = nodes_[static_cast<std::size_t>(node)];
        return n.parent < 0 ? n.name : objectPath(n.parent) + "/" + n.name;
    }

    // Compares direct children only. When siblings share a name, the one earlier in the document
    // is found.
    int childNamed(int node, std::string_view name) const {
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            if (nodes_[i].parent == node && nodes_[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Pass 1: the tree, its names, flags and component types.
    void buildNode(const Json& json, int parent, const std::string& defaultName) {
        // The recursion below grows nodes_ and may move its storage, so the node is reached by
        // index afterwards, never by a reference held across the calls.
        int index = static_cast<int>(nodes_.size());
        // The placeholder goes in with its parent already set, because childOrdinal() counts it
        // when the name turns out to be missing.
        nodes_.push_back({});
        sources_.push_back(&json);
        nodes_.back().parent = parent;
        // Until the name is known, errors are reported against the parent; for the root that is
        // -1, which fail() prints as "(root)".
        current_ = parent;
        if (!json.is_object()) fail("an object must be a JSON object");
        Template::Node node;
        node.parent = parent;
        if (json.contains("name")) {
            current_ = parent;
            ParsePathScope scope(*this, "name");
            node.name = parseString(json["name"], *this);
        } else if (parent < 0) {
            node.name = defaultName;
        } else {
            fail(fmt::format("child {} has no name", childOrdinal(parent)));
        }
        nodes_[static_cast<std::size_t>(index)] = node;
        current_ = index;
        for (const auto& [key, value] : json.items()) {
            if (key == "name" || key == "components" || key == "children" || key == "transform") continue;
            if (key == "active") {
                ParsePathScope scope(*this, "active");
                expect(value.is_boolean(), "true or false");
                nodes_[static_cast<std::size_t>(index)].active = value.get<bool>();
                continue;
            }
            auto it = objectKeys().find(key);
            if (it == objectKeys().end()) fail(fmt::format("unknown key \"{}\"", key));
            // Settled in this pass so that pass 2 can check references to the transform of any
            // object. If several keys name a type, the last one visited stays.
            if (it->second.transformType)
                nodes_[static_cast<std::size_t>(index)].transformType = it->second.transformType;
        }
        if (json.contains("components")) {
            ParsePathScope scope(*this, "components");
            const Json& comps = json["components"];
            expect(comps.is_array(), "an array of components");
            for (std::size_t i = 0; i < comps.size(); ++i) {
                ParsePathScope item(*this, fmt::format("[{}]", i));
                nodes_[static_cast<std::size_t>(index)].components.push_back(componentHead(comps[i]));
            }
        }
        if (json.contains("children")) {
            const Json& kids = json["children"];
            if (kids.is_object()) {
                ParsePathScope scope(*this, "children");
                fail("overrides by child path need a \"base\"");
            }
            {
                // This scope closes before the recursion. Otherwise "children" would stay on the
                // step stack and appear in the messages of every descendant, whose object path
                // already shows where it is.
                ParsePathScope scope(*this, "children");
                expect(kids.is_array(), "an array of objects");
            }
            for (const Json& kid : kids) buildNode(kid, index, {});
        }
        current_ = parent;
    }

    // Zero-based position of the child just added. For a third child, three nodes carry this
    // parent, its own placeholder included, so the result is "2".
    std::string childOrdinal(int parent) const {
        int n = 0;
        for (const auto& node : nodes_) n += node.parent == parent ? 1 : 0;
        return std::to_string(n - 1);
    }

    // Reads a component's type and enabled flag but only checks the shape of "fields". The values
    // wait for pass 2, since resolving a component reference needs the component types of all
    // nodes.
    Template::ComponentEntry componentHead(const Json& json) {
        expect(json.is_object() && json.contains("type") && json["type"].is_string(),
               "a component {\"type\": name, \"fields\": {...}}");
        Template::ComponentEntry entry;
        std::string typeName = json["type"].get<std::string>();
        entry.type = TypeRegistry::find(typeName);
        if (!entry.type) fail(fmt::format("unknown component type \"{}\"", typeName));
        // Tested before canCreate() so that a transform type gets the message pointing to the
        // object's key.
        if (entry.type->isTransform())
            fail(fmt::format("\"{}\" is a transform; use the object's key for it", typeName));
        if (!entry.type->canCreate()) fail(fmt::format("component type \"{}\" cannot be created", typeName));
        for (const auto& [key, value] : json.items()) {
            if (key == "type" || key == "fields") continue;
            if (key == "enabled") {
                expect(value.is_boolean(), "\"enabled\": true or false");
                entry.enabled = value.get<bool>();
                continue;
            }
            fail(fmt::format("unknown key \"{}\" in component {}", key, typeName));
        }
        if (json.contains("fields")) expect(json["fields"].is_object(), "\"fields\": an object");
        return entry;
    }

    // Pass 2: placements, object keys and field values, now that every path can be resolved.
    void parseNode(int index) {
        current_ = index;
        const Json& json = *sources_[static_cast<std::size_t>(index)];
        // This reference stays valid because nodes_ no longer grows in pass 2.
        Template::Node& node = nodes_[static_cast<std::size_t>(index)];
        if (json.contains("transform")) parseTransform(json["transform"], node);
        for (const auto& [key, value] : json.items()) {
            auto it = objectKeys().find(key);
            // Pass 1 rejected unknown keys, so whatever is not in the map here is a built-in key
            // handled elsewhere.
            if (it == objectKeys().end()) continue;
            ParsePathScope scope(*this, key);
            nodes_[static_cast<std::size_t>(index)].extras.push_back(it->second.parse(value, *this));
        }
        if (!json.contains("components")) return;
        const Json& comps = json["components"];
        for (std::size_t i = 0; i < comps.size(); ++i) {
            if (!comps[i].contains("fields")) continue;
            // Pass 1 added one entry for each array element in order, so index i means the same
            // component in the document and in the node.
            const TypeInfo& type = *nodes_[static_cast<std::size_t>(index)].components[i].type;
            ParsePathScope scope(*this, type.name());
            for (const auto& [fieldName, value] : comps[i]["fields"].items()) {
                const TypeInfo::Field* field = type.findField(fieldName);
                if (!field) fail(fmt::format("unknown field \"{}\"", fieldName));
                ParsePathScope fieldScope(*this, fieldName);
                // Parsing checks the value now and yields an applier; the node stores that instead
                // of the JSON, so the same parsed value can be applied later.
                auto applier = field->parse(value, *this);
                nodes_[static_cast<std::size_t>(index)].components[i].fields.push_back(std::move(applier));
            }
        }
    }

    void parseTransform(const Json& json, Template::Node& node) {
        ParsePathScope scope(*this, "transform");
        expect(json.is_object(), "{\"position\": [x, y, z], \"rotation\": degrees, \"scale\": [x, y, z]}");
        // Codecs return setters meant for instances. Here they run at once on the template node,
        // with an empty context.
        InstanceContext none;
        for (const auto& [key, value] : json.items()) {
            ParsePathScope item(*this, key);
            if (key == "position") {
                FieldCodec<Vector3>::parse(value, *this)(node.position, none);
            } else if (key == "rotation") {
                node.rotation = static_cast<float>(parseNumber(value, *this));
            } else if (key == "scale") {
                FieldCodec<Vector3>::parse(value, *this)(node.scale, none);
                // A two-number scale leaves depth unscaled: [2, 3] becomes (2, 3, 1), whatever z
                // the codec filled in.
                if (value.size() == 2) node.scale.z = 1;
            } else {
                fail(fmt::format("unknown key \"{}\"", key));
            }
        }
    }

    std::string file_;
    const std::function<bool(std::string_view)>& resourceExists_;
    std::vector<Template::Node> nodes_;
    // Runs parallel to nodes_: entry i is the JSON object that node i came from. The pointers lead
    // into the caller's document, which must stay unchanged during the run.
    std::vector<const Json*> sources_;
    std::vector<std::string> steps_;
    // Index of the object that errors name and relative references start from; -1 before the root
    // has a name.
    int current_ = -1;
};

// Finds a child in raw JSON, before any nodes exist. Unlike resolveObject(), it gives "." and ".."
// no special meaning: they are compared as names. An empty path returns `node` itself, a step
// without a match returns null.
Json* childByPath(Json& node, std::string_view path) {
    Json* at = &node;
    for (std::string_view step : splitPath(path)) {
        if (!at->contains("children") || !(*at)["children"].is_array()) return nullptr;
        Json* next = nullptr;
        for (Json& kid : (*at)["children"]) {
            if (kid.is_object() && kid.contains("name") && kid["name"] == step) {
                next = &kid;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

void mergeComponents(Json& target, const Json& overrides, const std::string& file, const std::string& where) {
    if (!overrides.is_array())
        throw TemplateError(fmt::format("{}: {}: components: expected an array", file, where));
    if (!target.contains("components")) target["components"] = Json::array();
    for (const Json& over : overrides) {
        Json* same = nullptr;
        if (over.is_object() && over.contains("type")) {
            // Searches the merged list, including entries added by earlier overrides. Two
            // overrides of one type therefore both land in the first component of that type, and
            // the second never becomes a component of its own.
            for (Json& existing : target["components"]) {
                if (existing.is_object() && existing.value("type", Json()) == over["type"]) {
                    same = &existing;
                    break;
                }
            }
        }
        if (!same) {
            // An entry without a type also ends up here; the merge lets it through and
            // componentHead() rejects it at compile time.
            target["components"].push_back(over);
            continue;
        }
        for (const auto& [key, value] : over.items()) {
            if (key == "fields" && value.is_object() && same->contains("fields") &&
                (*same)["fields"].is_object()) {
                // Values are replaced whole, one field at a time: {"a": 1, "b": [2, 3]} overridden
                // by {"b": [4]} gives {"a": 1, "b": [4]}.
                for (const auto& [field, fieldValue] : value.items()) (*same)["fields"][field] = fieldValue;
            } else {
                (*same)[key] = value;
            }
        }
    }
}

// Changes `target` in place and recurses for child overrides. `where` only serves messages and
// grows by the child path at each level.
void mergeNode(Json& target, const Json& over, const std::string& file, const std::string& where) {
    if (!over.is_object())
        throw TemplateError(fmt::format("{}: {}: an override must be a JSON object", file, where));
    for (const auto& [key, value] : over.items()) {
        if (key == "base") continue;
        if (key == "components") {
            mergeComponents(target, value, file, where);
        } else if (key == "children" && value.is_object()) {
            for (const auto& [childPath, childOver] : value.items()) {
                // Looked up in the tree as merged so far, so a child renamed by an earlier
                // override is found under its new name.
                Json* child = childByPath(target, childPath);
                if (!child) {
                    throw TemplateError(fmt::format(
                        "{}: {}: children: no child \"{}\" in the base to override", file, where, childPath));
                }
                mergeNode(*child, childOver, file, where + "/" + childPath);
            }
        } else if (key == "children" && value.is_array()) {
            if (!target.contains("children")) target["children"] = Json::array();
            // Added children are appended without comparing names, so one named like a base child
            // does not replace it.
            for (const Json& kid : value) target["children"].push_back(kid);
        } else if (value.is_object() && target.contains(key) && target[key].is_object()) {
            // Merges one level deep: a base transform with position and rotation, overridden by
            // {"rotation": 0}, keeps its position. Nested values inside a member are replaced
            // whole.
            for (const auto& [member, memberValue] : value.items()) target[key][member] = memberValue;
        } else {
            target[key] = value;
        }
    }
}

}  // namespace

// Registering a key again replaces its parser and transform type.
void TemplateLoader::addObjectKey(std::string key, ObjectKeyParser parser, const TypeInfo* transformType) {
    objectKeys()[std::move(key)] = ObjectKey{std::move(parser), transformType};
}

std::shared_ptr<Template> TemplateLoader::compile(
    const Json& document, const std::string& fileName, const std::string& path,
    const std::function<bool(std::string_view)>& resourceExists) {
    Compiler compiler(fileName, resourceExists);
    // Default root name: "Prefabs/UI/UIPopupQuit" gives "UIPopupQuit", and a path without a slash
    // is used whole.
    std::string stem =
        path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    std::vector<Template::Node> nodes = compiler.run(document, stem);
    return std::make_shared<Template>(path, document, std::move(nodes));
}

Json TemplateLoader::merge(const Json& base, const Json& derived, const std::string& fileName) {
    // Works on a copy, so the base document can serve other derived ones. The base's name stays
    // unless the derived document sets its own.
    Json result = base;
    std::string where = derived.is_object() && derived.contains("name") && derived["name"].is_string()
                            ? derived["name"].get<std::string>()
                            : std::string("(root)");
    mergeNode(result, derived, fileName, where);
    // mergeNode() already skips the derived document's "base"; this drops one copied from the base
    // document, which the compiler would otherwise treat as an object key.
    result.erase("base");
    return result;
}

}  // namespace platform
