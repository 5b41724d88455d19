#pragma once
// The toast view: a dark rounded band with one line of text that fades in, stays and
// fades out. It never blocks input. Built by the template "PopMsg".

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Tolvane::PopMsg {

class PopMsg final : public engine::Component {
 public:
  static constexpr float kFadeIn = 0.5f;
  static constexpr float kHold = 1.5f;
  static constexpr float kFadeOut = 0.5f;

  // Sets the text at once and starts the fade from wherever the running one stands.
  void Show(const std::string& message);

  engine::Text* TextComponent() const { return text_.Get(); }
  engine::CanvasGroup* Group() const { return canvasGroup_.Get(); }
  bool IsShowing() const { return sq_.IsActive(); }

  // Set by the template before the view wakes; found on the object otherwise.
  engine::Handle<engine::Text> text_;
  engine::Handle<engine::CanvasGroup> canvasGroup_;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Sequence sq_;
};

// Registers the template "PopMsg".
void RegisterPopMsgTemplate();

}  // namespace Tolvane::PopMsg
