/*
 * Turns a label's text and style fields into one TextDraw for the draw list. populate converts the
 * rectangle to drawing space, has RichText split the string into coloured runs, fades them, then
 * copies the layout settings. visibleText hands RichText the same string and the same
 * supportRichText flag.
 */
#include "platform/ui/Text.h"

#include "platform/engine/TypeBuilder.h"
#include "platform/render/DrawList.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace platform {

void Text::describe(TypeBuilder<Text>& t) {
    t.base<Graphic>()
        .property("text", &Text::text, &Text::setText)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("supportRichText", &Text::supportRichText)
        .field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .field("resizeTextMinSize", &Text::resizeTextMinSize)
        .field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .field("lineSpacing", &Text::lineSpacing)
        .field("horizontalOverflow", &Text::horizontalOverflow)
        .field("verticalOverflow", &Text::verticalOverflow);
}

std::string Text::visibleText() const {
    return RichText::visibleText(text_, supportRichText);
}

void Text::populate(DrawList& out, const UiDrawContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    TextDraw d;
    d.rect = ctx.toScreen(rt->worldRect());
    Color base = drawColor(ctx);
    // A fully transparent label adds nothing, not even its outline.
    if (base.a <= 0) return;
    d.runs = RichText::parse(text_, base, supportRichText);
    // Tag colours fade with the text.
    float fade = color.a > 0 ? base.a / color.a : 0.0f;
    for (TextRun& r : d.runs) {
        // Runs in the base colour already carry the fade, so only the others are scaled: with
        // color.a 0.8 and base.a 0.4 the factor is 0.5, and a tag alpha of 1 becomes 0.5.
        if (!(r.color == base)) r.color.a *= fade;
    }
    d.fontSize = fontSize;
    d.scale = rt->lossyScale().y;
    d.bestFit = resizeTextForBestFit;
    d.minSize = resizeTextMinSize;
    d.maxSize = resizeTextMaxSize;
    d.alignment = alignment;
    d.wrap = horizontalOverflow == HorizontalWrap::Wrap;
    d.truncate = verticalOverflow == VerticalWrap::Truncate;
    d.lineSpacing = lineSpacing;
    d.clip = ctx.clip;
    // Only the first enabled Outline on the object counts. Its alpha follows ctx.alpha, not the
    // label's own colour.
    for (const auto& c : gameObject().components()) {
        const auto* o = componentCast<Outline>(c.get());
        if (!o || !o->enabled()) continue;
        Color oc = o->effectColor;
        oc.a *= ctx.alpha;
        d.outline = oc;
        d.outlineDistance = o->effectDistance;
        break;
    }
    out.add(std::move(d));
}

}  // namespace platform
