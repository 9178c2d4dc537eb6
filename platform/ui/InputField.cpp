/*
 * Keeps a text field's content and shows it through its label, caret and placeholder. Text
 * entering through the setters or typing passes Limited, and edits that alter it refresh the
 * visuals before onValueChanged runs. Typing and Backspace act only while focused_ is set.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Utf8.h"

namespace ab {
namespace {
constexpr float kCaretBlinkHz = 2.f;
}

std::string InputField::Limited(std::string_view text) const {
    return Utf8::Sanitize(text, characterLimit > 0 ? static_cast<size_t>(characterLimit) : 0);
}

void InputField::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    // Compared after limiting, so a text cut back to the current one raises no event.
    if (text_ != before) Changed();
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_ = Limited(text);
    RefreshVisuals();
}

void InputField::ActivateInputField() {
    if (!AcceptsPointer()) return;
    focused_ = true;
    RefreshVisuals();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callback, so an onEndEdit that hides the field does not end editing
    // twice.
    focused_ = false;
    RefreshVisuals();
    if (onEndEdit) onEndEdit(text_);
}

void InputField::AppendTyped(std::string_view utf8) {
    if (!focused_ || utf8.empty()) return;
    const std::string next = Limited(text_ + std::string(utf8));
    if (next == text_) return;
    text_ = next;
    Changed();
}

void InputField::Backspace() {
    if (focused_ && Utf8::PopBack(text_)) Changed();
}

void InputField::Changed() {
    RefreshVisuals();
    if (onValueChanged) onValueChanged(text_);
}

void InputField::RefreshVisuals() {
    if (gameObject().destroyRequested()) return;  // going away: leave its labels alone
    if (Text* t = textComponent.get()) {
        // The caret shows for half a second and hides for the next; it exists only in the label,
        // not in text_.
        const bool caret = focused_ && static_cast<int>(Time::time() * kCaretBlinkHz) % 2 == 0;
        t->text = caret ? text_ + "|" : text_;
    }
    if (Graphic* p = placeholder.get()) p->gameObject().SetActive(text_.empty() && !focused_);
}

}  // namespace ab
