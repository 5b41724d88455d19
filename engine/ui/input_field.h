#pragma once
// A single-line text entry. Pressing it selects it; while selected it takes the text
// the backend reports through engine::Input. In that stream '\b' deletes the last
// character and '\n' or '\r' ends the edit; other control characters are dropped.
// The edit also ends when something else is pressed or the field is disabled; each
// end raises onEndEdit with the text.

#include <string>
#include <string_view>

#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class InputField final : public Selectable, public ISelectHandler, public IDeselectHandler {
 public:
  UIEvent<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  // Cut to the character limit; raises nothing.
  void SetText(std::string text);
  // In characters (code points); 0 for none.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  // The text that shows the content, and the graphic shown while it is empty.
  Text* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* graphic);

  bool IsFocused() const { return focused_; }
  // Selects the field through the event system (or focuses it without one).
  void ActivateInputField();
  void DeactivateInputField();

  // Called by the event system with the frame's text input while the field is selected.
  void ProcessTextInput(std::string_view utf8);

  void OnPointerDown(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnDisable() override;

 private:
  void Append(std::string_view utf8);
  void RefreshDisplay();
  void EndEdit();

  std::string text_;
  int characterLimit_ = 0;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace engine
