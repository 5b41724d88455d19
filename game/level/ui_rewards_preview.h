#pragma once
// A pop-up that lists rewards to come (a month chest not yet opened, say) and grants
// nothing; its back button and the back key close it.

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/foundation/reward.h"
#include "game/ui_framework/pop_ui_panel.h"

namespace Tolvane::UI::UIPanel {

class UIRewardsPreview final : public Fennix::UI::Panels::PopUIPanel {
 public:
  struct Parts {
    engine::Text* txtTitle = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Transform* content = nullptr;
    // The template key of a reward cell.
    std::string rewardItemTemplate;
  };
  // Template wiring, before the panel wakes.
  void SetParts(const Parts& parts);

  // Both texts, and one cell at scale 1 per reward in place of the old ones.
  void Init(const std::string& title, const std::string& desc, const std::vector<Reward::Reward>& rewards);

  engine::Transform* Content() const { return content_.Get(); }

 private:
  engine::Handle<engine::Text> txtTitle_;
  engine::Handle<engine::Text> txtDesc_;
  engine::Handle<engine::Transform> content_;
  std::string rewardItemTemplate_;
};

}  // namespace Tolvane::UI::UIPanel
