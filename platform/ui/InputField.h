#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"

namespace ab {

// A one-line text entry (the nickname). Tapping it starts editing: typed text is appended and
// Backspace removes the last character; Enter, Escape, a tap elsewhere or hiding the field ends
// editing and calls onEndEdit with the text. While editing, the UI has the keyboard (keys do
// not act as game controls).
//
// Typed text is kept to well-formed UTF-8 without control characters, and to at most
// `characterLimit` characters (code points, so a Thai or Chinese name counts its letters, not
// its bytes; 0 = no limit). Text set by code is cut to the limit too.
class InputField : public Component, public PointerHandler {
public:
    int characterLimit = 0;
    bool interactable = true;
    Ref<Text> textComponent;   // shows the text (and the caret while editing)
    Ref<Graphic> placeholder;  // shown while the text is empty and not being edited
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing; calls onEndEdit when it was editing.
    void DeactivateInputField();
    void AppendTyped(std::string_view utf8);
    void Backspace();

    void Start() override { RefreshVisuals(); }
    void LateUpdate() override { RefreshVisuals(); }
    void OnDisable() override { DeactivateInputField(); }

    bool AcceptsPointer() const override { return interactable && isActiveAndEnabled(); }

private:
    std::string Limited(std::string_view text) const;
    void Changed();
    void RefreshVisuals();
    std::string text_;
    bool focused_ = false;
};

}  // namespace ab
