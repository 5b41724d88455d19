/*
 * Keeps one current page index and pulls the scroll position toward it. Buttons, toggles and the
 * end of a drag all go through SetTargetIndex, which clamps the index, refreshes the controls and
 * raises OnIndexChanged for the indicators. Update then does the actual moving, so setting an
 * index doesn't itself scroll.
 */
#include "game/ui_framework/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Fennix::UIComponents::ScrollView {

void PaginatedScrollView::Awake() {
  scroll_ = GetComponent<engine::ScrollRect>();
  // index_ is read at click time, and stepping past either end is left to the clamp in
  // SetTargetIndex.
  if (engine::Button* left = left_.Get()) left->onClick.AddListener([this] { SetTargetIndex(index_ - 1); });
  if (engine::Button* right = right_.Get()) right->onClick.AddListener([this] { SetTargetIndex(index_ + 1); });
  for (size_t i = 0; i < toggles_.size(); ++i)
    if (engine::Toggle* toggle = toggles_[i].Get())
      toggle->onValueChanged.AddListener([this, i](bool on) {
        // Ignores the toggle being switched off, which would otherwise select the page being left.
        if (on) SetTargetIndex(static_cast<int>(i));
      });
}

void PaginatedScrollView::SetButtons(engine::Button* left, engine::Button* right) {
  left_ = left;
  right_ = right;
}

void PaginatedScrollView::SetToggles(std::vector<engine::Toggle*> toggles) {
  toggles_.clear();
  for (auto* t : toggles) toggles_.push_back(t);
}

int PaginatedScrollView::PageCount() const {
  engine::ScrollRect* scroll = scroll_.Get();
  engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
  return content ? content->ChildCount() : 0;
}

void PaginatedScrollView::SetTargetIndex(int index) {
  const int pages = PageCount();
  // The inner max keeps the upper bound at 0 when there are no pages; std::clamp needs low <=
  // high.
  index_ = std::clamp(index, 0, std::max(0, pages - 1));
  if (engine::Button* left = left_.Get()) left->SetInteractable(index_ > 0);
  if (engine::Button* right = right_.Get()) right->SetInteractable(index_ < pages - 1);
  for (size_t i = 0; i < toggles_.size(); ++i)
    if (engine::Toggle* toggle = toggles_[i].Get()) toggle->SetIsOnWithoutNotify(static_cast<int>(i) == index_);
  OnIndexChanged.Invoke(index_);
}

void PaginatedScrollView::Start() { SetTargetIndex(0); }

void PaginatedScrollView::OnBeginDrag(engine::PointerEventData&) { dragging_ = true; }

void PaginatedScrollView::OnEndDrag(engine::PointerEventData&) {
  dragging_ = false;
  engine::ScrollRect* scroll = scroll_.Get();
  const int pages = PageCount();
  if (!scroll || pages < 1) return;
  // Positions run from 0 to 1 across pages - 1 steps: with 4 pages, 0.4 * 3 = 1.2 rounds to page
  // 1.
  SetTargetIndex(static_cast<int>(std::lround(scroll->HorizontalNormalizedPosition() * static_cast<float>(pages - 1))));
}

void PaginatedScrollView::Update() {
  engine::ScrollRect* scroll = scroll_.Get();
  const int pages = PageCount();
  // Fewer than two pages would make the divisor below zero or negative.
  if (!scroll || dragging_ || pages < 2) return;
  const engine::Vector2 v = scroll->Velocity();
  // Lets the scroll's own inertia run until its speed drops below 20, whose square is 400;
  // comparing squares saves a root.
  if (v.x * v.x + v.y * v.y >= kSettleSpeedSquared) return;
  const float target = static_cast<float>(index_) / static_cast<float>(pages - 1);
  const float x = scroll->HorizontalNormalizedPosition();
  // Covers a share of the remaining distance each frame: a sixth at 1/60 second. From 0.1 second
  // up the share is capped at 1, which lands on the page without overshooting.
  scroll->SetHorizontalNormalizedPosition(x + (target - x) * std::min(1.0f, engine::Time::DeltaTime() * kGlide));
}

void PaginatedOnOffImg::Awake() {
  engine::Transform* parent = GetTransform()->GetParent();
  // Only the direct parent is asked, so the indicator must be a child of the pager's own object.
  auto* pager = parent ? parent->GetComponent<PaginatedScrollView>() : nullptr;
  if (!pager) return;
  subscription_ = pager->OnIndexChanged.Subscribe([this](int index) { Refresh(index); });
}

void PaginatedOnOffImg::Refresh(int index) {
  if (auto* image = GetComponent<engine::Image>()) image->SetSprite(index == offIndex ? offSprite : onSprite);
}

}  // namespace Fennix::UIComponents::ScrollView
