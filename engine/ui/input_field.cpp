/*
 * Turns a stream of typed UTF-8 into edited text, shows it through a text component and a
 * placeholder, and reports when the edit ends. Changes to the text finish in RefreshDisplay, which
 * pushes the result to both display handles. The focused_ flag gates input: activation or
 * selection sets it, and the ways an edit can end meet in EndEdit, which clears it.
 */
#include "engine/ui/input_field.h"

#include "engine/scene/game_object.h"
#include "engine/ui/internal/utf8.h"

namespace engine {

namespace {
std::string Truncate(std::string s, int limit) {
  if (limit <= 0) return s;
  int count = 0;
  for (std::size_t i = 0; i < s.size(); i += ui_internal::Utf8Length(s, i))
    if (++count > limit) {
      // `i` is on a code point boundary here, so the cut cannot split a character: "aéb" with a
      // limit of 2 is cut at byte 3.
      s.resize(i);
      break;
    }
  return s;
}
}  // namespace

void InputField::SetText(std::string text) {
  text_ = Truncate(std::move(text), characterLimit_);
  RefreshDisplay();
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Setting the same text again cuts it to a lowered limit at once.
  SetText(text_);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  RefreshDisplay();
}

void InputField::SetPlaceholder(Graphic* graphic) {
  placeholder_ = graphic;
  RefreshDisplay();
}

void InputField::RefreshDisplay() {
  if (Text* t = textComponent_.Get()) t->SetText(text_);
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(GetGameObject());
  focused_ = true;
}

void InputField::DeactivateInputField() {
  EventSystem* es = EventSystem::Current();
  if (es && es->CurrentSelectedGameObject() == GetGameObject()) es->SetSelectedGameObject(nullptr);  // ends the edit
  EndEdit();
}

void InputField::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  ActivateInputField();
}

void InputField::OnSelect() {
  if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Leaving the screen mid-edit still hands the typed text over.
  DeactivateInputField();
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the listener runs: a second call, from the deselect or from the listener
  // itself, then returns early and the event is not raised twice.
  focused_ = false;
  const std::string text = text_;  // a listener may change the field
  onEndEdit.Invoke(text);
}

void InputField::ProcessTextInput(std::string_view utf8) {
  if (!focused_ || !IsInteractable()) return;
  using namespace ui_internal;
  std::size_t start = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    char c = utf8[i];
    bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    if (!control) continue;
    // Flushes the run before the control character, so edits apply in typed order: "ab\bc" appends
    // "ab", deletes "b", then appends "c" after the loop.
    Append(utf8.substr(start, i - start));
    start = i + 1;
    if (c == '\b' && !text_.empty()) {
      text_.resize(Utf8LastStart(text_));
      RefreshDisplay();
    } else if (c == '\n' || c == '\r') {
      DeactivateInputField();
      return;
    }
  }
  Append(utf8.substr(start));
}

void InputField::Append(std::string_view utf8) {
  if (utf8.empty()) return;
  using namespace ui_internal;
  int count = Utf8Count(text_);
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = Utf8Length(utf8, i);
    if (characterLimit_ > 0 && count >= characterLimit_) break;
    text_.append(utf8.substr(i, n));
    ++count;
    i += n;
  }
  RefreshDisplay();
}

}  // namespace engine
