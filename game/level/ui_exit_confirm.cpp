/*
 * Fills the exit dialog with what leaving would cost and passes a confirmed exit on to PanelCalls.
 * SetParts must run before Awake, which attaches the click handler to the stored button. The
 * amounts are read from the models on each opening, so they are current every time.
 */
#include "game/level/ui_exit_confirm.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/level/ui_game_services.h"
#include "game/models/special_cargo_model.h"
#include "game/models/star_model.h"

namespace Tolvane::UI::UIPanel {

namespace {

// The text is written even when the item is hidden; a missing item is skipped.
void ShowCost(engine::GameObject* item, bool shown, int count) {
  if (!item) return;
  item->SetActive(shown);
  if (auto* text = item->GetComponentInChildren<engine::Text>(true)) text->SetText(std::to_string(count));
}

}  // namespace

void UIExitConfirm::SetParts(const Parts& parts) {
  btnYes_ = parts.btnYes;
  goKey_ = parts.goKey;
  goStamina_ = parts.goStamina;
  goStar_ = parts.goStar;
}

void UIExitConfirm::Awake() {
  PopUIPanel::Awake();
  if (engine::Button* yes = btnYes_.Get()) yes->onClick.AddListener([this] { OnYesClick(); });
}

engine::Task<void> UIExitConfirm::OnAnimationIn(engine::CancellationToken token) {
  auto& arch = PanelCalls::Arch();
  auto* cargo = arch.GetModel<Models::SpecialCargoModel>();
  auto* stars = arch.GetModel<Models::StarModel>();
  // A missing model counts as 0, which hides its item below.
  const int keys = cargo ? cargo->InGameSpecialCargo.Value() : 0;
  const int starCount = stars ? stars->InGameStarCount.Value() : 0;
  ShowCost(goKey_.Get(), keys > 0, keys);
  ShowCost(goStamina_.Get(), true, 1);
  ShowCost(goStar_.Get(), starCount > 0, starCount);
  // The base animation is awaited last, so the amounts are in place before the panel starts to
  // appear.
  co_await PopUIPanel::OnAnimationIn(token);
}

void UIExitConfirm::OnYesClick() { PanelCalls::GiveUpNormalLevel(); }

}  // namespace Tolvane::UI::UIPanel
