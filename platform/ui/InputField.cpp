/*
 * Holds a line of UTF-8 text and keeps its display in step with it. Edits from setText, typeText
 * and backspace all end in assign, which cuts to the limit, stores, shows and then optionally
 * reports. Focus is the flag here plus the selection in PointerRouter: activation sets both, and
 * losing the selection comes back through OnDeselect, which ends the edit.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/PointerRouter.h"

namespace platform {
namespace {

// Byte length of the first `count` UTF-8 characters of `s`.
std::size_t prefixBytes(const std::string& s, std::size_t count) {
    std::size_t i = 0;
    // Each pass takes one byte and the continuation bytes after it, so a cut never splits a
    // character: for "aé" (3 bytes) a count of 1 gives 1 and 2 gives 3. A count past the end gives
    // the whole size.
    for (std::size_t seen = 0; i < s.size() && seen < count; ++seen) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

std::size_t characterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

void InputField::describe(TypeBuilder<InputField>& t) {
    t.base<Selectable>()
        .property("text", &InputField::text, &InputField::SetTextWithoutNotify)
        .field("characterLimit", &InputField::characterLimit)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit);
}

void InputField::setText(std::string value) {
    assign(std::move(value), true);
}

void InputField::SetTextWithoutNotify(std::string value) {
    assign(std::move(value), false);
}

void InputField::assign(std::string value, bool notify) {
    if (characterLimit > 0) value.resize(prefixBytes(value, static_cast<std::size_t>(characterLimit)));
    // Compared after the cut: with a limit of 3, setting "abcd" over "abc" changes and reports
    // nothing.
    if (value == text_) return;
    text_ = std::move(value);
    show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::show() {
    if (Text* t = textComponent.get()) {
        // Players' entries are shown as typed, tags and all.
        t->supportRichText = false;
        t->setText(text_);
    }
    if (Graphic* p = placeholder.get()) {
        Color tint = p->tint();
        tint.a = text_.empty() ? 1.0f : 0.0f;
        p->setTint(tint);
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    // The router ignores an object that is already selected, as this one still is after a direct
    // DeactivateInputField, so the flag is set separately.
    engine().service<PointerRouter>().setSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again does not report
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::typeText(std::string_view utf8) {
    if (!focused_) return;
    // One change per character, as a keyboard delivers them.
    std::string chars(utf8);
    for (std::size_t i = 0; i < chars.size();) {
        std::size_t next = i + prefixBytes(chars.substr(i), 1);
        // Checked for each character, since onValueChanged handlers run in between and may change
        // the text.
        if (characterLimit > 0 && characterCount(text_) >= static_cast<std::size_t>(characterLimit)) return;
        setText(text_ + chars.substr(i, next - i));
        i = next;
    }
}

void InputField::backspace() {
    if (!focused_ || text_.empty()) return;
    std::size_t n = characterCount(text_);
    setText(text_.substr(0, prefixBytes(text_, n - 1)));
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

}  // namespace platform
