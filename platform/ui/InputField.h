#pragma once

#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A one-line text entry. A press focuses it (it becomes the selected object); typed characters are
// added while it is focused, up to characterLimit characters (0: no limit), each change reporting
// onValueChanged; Return, or the focus moving elsewhere, ends the edit with onEndEdit. The text shows in
// textComponent, the placeholder only while the text is empty.
class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    static void describe(TypeBuilder<InputField>& t);

    const std::string& text() const { return text_; }
    // Cut to the character limit; reports a change.
    void setText(std::string value);
    void SetTextWithoutNotify(std::string value);

    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Keyboard input while focused; ignored otherwise. `utf8` may hold several characters.
    void typeText(std::string_view utf8);
    void backspace();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void assign(std::string value, bool notify);
    void show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace platform
