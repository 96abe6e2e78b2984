/*
 * Puts localised texts into a list of text objects, matched by index with a list of ids. Awake and
 * OnEnable each check _type, so just one of them does the filling; a direct call to Localize works
 * with either setting.
 */
#include "core/text/TextLocalizeChanger.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/registry/Global.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/text/NetFormat.h"

void TextLocalizeChanger::describe(platform::TypeBuilder<TextLocalizeChanger>& t) {
    t.field("_localizeText", &TextLocalizeChanger::_localizeText)
        .field("_localizeId", &TextLocalizeChanger::_localizeId)
        .field("_type", &TextLocalizeChanger::_type);
}

void TextLocalizeChanger::Awake() {
    if (_type == eTextLocal::OnCreate) Localize();
}

void TextLocalizeChanger::OnEnable() {
    if (_type == eTextLocal::EveryShow) Localize();
}

void TextLocalizeChanger::Localize() {
    if (_localizeId.empty() || _localizeText.empty()) return;
    if (_localizeId.size() > _localizeText.size()) {
        spdlog::warn(
            "TextLocalizeChanger on {}: {} text ids for {} texts; the ids without a text are left out",
            gameObject().path(), _localizeId.size(), _localizeText.size());
    }
    // Three ids and two texts give two pairs. Texts beyond the last id keep what they show,
    // without a log line.
    const std::size_t pairs = std::min(_localizeId.size(), _localizeText.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        platform::Text* text = _localizeText[i].get();
        if (text == nullptr) {
            spdlog::warn("TextLocalizeChanger on {}: text {} is missing", gameObject().path(), i);
            continue;
        }
        // The localised text goes in as an argument, not as the pattern, so braces inside it are
        // not taken for placeholders.
        text->setText(platform::NetFormat::Format("{0}", Global::getText(_localizeId[i])));
    }
}
