/*
 * Makes the interface components known to the type registry and teaches the template loader the
 * "rect" key. parseRect works in two phases: while a template is parsed it turns each member into
 * a field applier, and the function it returns later runs those appliers on an object. Mistakes in
 * the member names therefore surface at parse time, not when an object is built.
 */
#include "platform/ui/UiTypes.h"

#include <fmt/format.h>

#include "platform/engine/ParseContext.h"
#include "platform/engine/TemplateLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform {
namespace {

Template::ObjectApplier parseRect(const Json& value, ParseContext& ctx) {
    ctx.expect(value.is_object(), "a rect {\"anchorMin\": [x, y], ...}");
    // Gives the field table that the member names are looked up in.
    const TypeInfo& type = TypeRegistry::add<RectTransform>();
    std::vector<TypeInfo::FieldApplier> fields;
    for (const auto& [key, item] : value.items()) {
        const TypeInfo::Field* field = type.findField(key);
        // Relies on ctx.fail not returning, since field is dereferenced just below.
        if (!field) ctx.fail(fmt::format("unknown rect member \"{}\"", key));
        // Lives until the end of this iteration, so the key covers this member's parse alone.
        ParsePathScope scope(ctx, key);
        fields.push_back(field->parse(item, ctx));
    }
    // The closure owns the appliers, because it outlives this call.
    return [fields = std::move(fields)](GameObject& object, InstanceContext& inst) {
        auto* rt = componentCast<RectTransform>(&object.transform());
        // Adds a RectTransform when the object's transform is not one yet; the appliers need it to
        // write to.
        if (!rt) rt = &object.AddComponent<RectTransform>();
        for (const auto& apply : fields) apply(*rt, inst);
    };
}

}  // namespace

void UiTypes::registerAll() {
    TypeRegistry::add<RectTransform>();
    TypeRegistry::add<Canvas>();
    TypeRegistry::add<CanvasScaler>();
    TypeRegistry::add<CanvasGroup>();
    TypeRegistry::add<RectMask2D>();
    TypeRegistry::add<Image>();
    TypeRegistry::add<Text>();
    TypeRegistry::add<Outline>();
    TypeRegistry::add<Button>();
    TypeRegistry::add<Toggle>();
    TypeRegistry::add<ToggleGroup>();
    TypeRegistry::add<Slider>();
    TypeRegistry::add<ScrollRect>();
    TypeRegistry::add<InputField>();
    TypeRegistry::add<HorizontalLayoutGroup>();
    TypeRegistry::add<VerticalLayoutGroup>();
    TypeRegistry::add<GridLayoutGroup>();
    TypeRegistry::add<ContentSizeFitter>();
    TypeRegistry::add<EventSystem>();
    TemplateLoader::addObjectKey("rect", parseRect, &TypeRegistry::add<RectTransform>());
}

}  // namespace platform
