#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"
#include "platform/engine/Template.h"

namespace platform {

class ParseContext;
class TypeInfo;

// Compiles template documents. A template is a JSON object tree:
//   { "name": "UIPopupQuit", "active": true,
//     "transform": { "position": [0, 1, 0], "rotation": 90, "scale": [1, 1, 1] },
//     "components": [ { "type": "UIPopupQuit", "enabled": true, "fields": { "_scaleTs": { "ref": "Frame" } }
//     } ], "children": [ { "name": "Frame", ... } ] }
// The root's name defaults to the file name. References are paths inside the same template (see
// ParseContext::resolveObject). A template may extend another:
//   { "base": "Prefabs/Game/_MonsterMelee", "name": "SlimeGreen",
//     "components": [ ... ],            // merged into the base's first component of the same type, or added
//     "children": { "SpriteObject": { ... } } }   // overrides by child path; an array adds children instead
// Overrides apply at any depth; "transform" and other object keys merge member by member, fields of a
// component field by field. Every type, field, reference and value is checked here: errors name the file,
// the object path and the problem (TemplateError).
class TemplateLoader {
public:
    using ObjectKeyParser = std::function<Template::ObjectApplier(const Json& value, ParseContext& ctx)>;

    // Lets another module give objects a key of its own (the UI's "rect"). Objects with the key carry a
    // transform of `transformType` (when given), which references to their transform are checked against.
    static void addObjectKey(std::string key, ObjectKeyParser parser,
                             const TypeInfo* transformType = nullptr);

    // Compiles a document (after its base was merged in, see merge). `resourceExists` answers asset
    // references; `fileName` and `path` name it in messages and on the result.
    static std::shared_ptr<Template> compile(const Json& document, const std::string& fileName,
                                             const std::string& path,
                                             const std::function<bool(std::string_view)>& resourceExists);
    // Applies a derived document onto its base's resolved document; fails naming `fileName`.
    static Json merge(const Json& base, const Json& derived, const std::string& fileName);
};

}  // namespace platform
