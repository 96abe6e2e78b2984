/*
 * Parses template references and loads their targets on demand. Parsing itself loads nothing, so
 * templates can name each other without loading in a circle.
 */
#include "platform/engine/TemplateRef.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"

namespace platform {

std::shared_ptr<Template> TemplateRef::get() const {
    return path_.empty() ? nullptr : Resources::Load<Template>(path_);
}

FieldSetter<TemplateRef> FieldCodec<TemplateRef>::parse(const Json& value, ParseContext& ctx) {
    // Null skips the existence check and leaves the reference empty.
    if (value.is_null()) return assignValue(TemplateRef());
    std::string path = parseString(value, ctx);
    if (!ctx.resourceExists(path)) ctx.fail("no template \"" + path + "\"");
    return assignValue(TemplateRef(path));
}

}  // namespace platform
