#pragma once
// Toast messages: one line of already translated text over everything, fading in over
// 0.5 s, held 1.5 s, fading out over 0.5 s. A new toast replaces the text and restarts
// the fade from the current alpha.

#include <string>

#include "engine/app/architecture.h"
#include "engine/scene/object.h"
#include "game/foundation/pop_msg.h"

namespace Tolvane::Utility {
class AddressablesUtility;
}

namespace Tolvane::PopMsg {

class PopMsgSystem : public engine::ISystem {
 public:
  void Init() override;

  // The first toast (or the first after the view was destroyed) instantiates the template
  // "PopMsg" under the UI manager's layer "PopMsgLayer". Without the template or the
  // manager nothing shows and the failure is logged.
  void Show(const std::string& text);

  // The view, once made.
  PopMsg* View() const { return popMsg_.Get(); }

 private:
  PopMsg* EnsureView();

  Tolvane::Utility::AddressablesUtility* assetUtility_ = nullptr;
  engine::Handle<PopMsg> popMsg_;
};

}  // namespace Tolvane::PopMsg
