/*
 * Draws a count as a row of sprites plus a number. Setup supplies the text, pictures and offset,
 * SetMax builds the dots from them, and SetProgress only switches existing dots on or off, so the
 * calls belong in that order.
 */
#include "game/level/single_box_progress_bar.h"

#include "engine/scene/game_object.h"
#include "engine/world/renderer.h"
#include "engine/world/world_text.h"

namespace Tolvane::UI::UIComponent {

void SingleBoxProgressBar::Setup(engine::WorldText* countText, engine::Sprite end, engine::Sprite inner,
                                 engine::Vector3 rowOffset) {
  text = countText;
  dotL = std::move(end);
  dotM = std::move(inner);
  offset = rowOffset;
}

engine::GameObject* SingleBoxProgressBar::Dot(int i) const {
  return i >= 0 && i < DotCount() ? dots[i].Get() : nullptr;
}

void SingleBoxProgressBar::SetMax(int max) {
  OnReset();
  max_ = max;
  const float w = max > 0 ? MaxWidth / static_cast<float>(max) : 0.0f;
  for (int i = 0; i < max; ++i) {
    // A single dot is first and last at once: it gets the end picture and is flipped like any last
    // dot.
    const bool end = i == 0 || i == max - 1;
    engine::GameObject* dot = engine::GameObject::Create("Dot", GetTransform());
    auto* renderer = dot->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(end ? dotL : dotM);
    renderer->SetDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
    renderer->SetSize({w, DotHeight});
    renderer->SetFlipX(i == max - 1 && max > 0);
    dot->GetTransform()->SetLocalScale({1, 1, 1});
    // The row is centred on the offset. With max 3 each dot is 0.5 wide and they sit at x -0.5, 0
    // and 0.5 from it.
    dot->GetTransform()->SetLocalPosition(
        {w * static_cast<float>(i) - MaxWidth / 2 + w / 2 + offset.x, offset.y, offset.z});
    dots.emplace_back(dot);
  }
}

void SingleBoxProgressBar::SetProgress(int current) {
  // The text shows the number as given, even above the dot count, where all dots are simply lit.
  if (auto* t = text.Get()) t->SetText(std::to_string(current));
  for (int i = 0; i < DotCount(); ++i)
    if (engine::GameObject* dot = dots[i].Get()) dot->SetActive(i < current);
}

// SetMax calls this first, so rebuilding never stacks a new row on the old one.
void SingleBoxProgressBar::OnReset() {
  for (auto& dot : dots)
    if (engine::GameObject* d = dot.Get()) engine::Destroy(d);
  dots.clear();
  max_ = 0;
}

}  // namespace Tolvane::UI::UIComponent
