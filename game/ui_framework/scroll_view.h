#pragma once
// Scroll-view helpers: a horizontal pager over a scroll view's pages, its page
// indicators, and a base for lists built from one item template.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/pointer_events.h"
#include "engine/scene/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"
#include "game/foundation/addressables_utility.h"

namespace Fennix::UIComponents::ScrollView {

// Pages are the children of the scroll view's content. Snaps to the page under the drag
// and glides toward the current page while nothing drags it.
class PaginatedScrollView final : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  static constexpr float kSettleSpeedSquared = 400;
  static constexpr float kGlide = 10;

  engine::UIEvent<int> OnIndexChanged;

  // Set before it wakes.
  void SetButtons(engine::Button* left, engine::Button* right);
  void SetToggles(std::vector<engine::Toggle*> toggles);

  int PageCount() const;
  int TargetIndex() const { return index_; }
  // Clamped to the pages; updates the side buttons and the toggles, raises OnIndexChanged.
  void SetTargetIndex(int index);

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::ScrollRect> scroll_;
  engine::Handle<engine::Button> left_;
  engine::Handle<engine::Button> right_;
  std::vector<engine::Handle<engine::Toggle>> toggles_;
  int index_ = 0;
  bool dragging_ = false;
};

// A page indicator under a PaginatedScrollView: offSprite while the index is offIndex,
// onSprite otherwise.
class PaginatedOnOffImg final : public engine::Component {
 public:
  engine::Sprite onSprite;
  engine::Sprite offSprite;
  int offIndex = 0;

 protected:
  void Awake() override;

 private:
  void Refresh(int index);
  engine::UIEventSubscription subscription_;
};

// A list of T items, each a copy of one template under the scroll content.
template <class T>
class DefaultScroll : public engine::Component {
 public:
  void SetItemTemplate(Fennix::Interface::GameObjectTemplate itemTemplate) { itemTemplate_ = std::move(itemTemplate); }
  void SetContent(engine::RectTransform* content) { content_ = content; }

  void InitItems(int count) {
    engine::RectTransform* content = content_.Get();
    if (!content) return;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* copy = itemTemplate_.Instantiate(content);
      if (!copy) return;
      if (engine::RectTransform* r = copy->GetRectTransform()) itemHeight_ = r->SizeDelta().y;
      if (T* item = copy->GetComponent<T>()) items_.push_back(item);
    }
  }
  // Scrolls the content so that row `row` is at the top.
  void SetContentPos(int row, float spacing) {
    if (engine::RectTransform* content = content_.Get()) {
      engine::Vector2 p = content->AnchoredPosition();
      content->SetAnchoredPosition({p.x, row * spacing + row * itemHeight_});
    }
  }
  void Clear() {
    for (auto& h : items_)
      if (T* item = h.Get()) engine::Destroy(item->GetGameObject());
    items_.clear();
  }
  std::vector<T*> Items() const {
    std::vector<T*> out;
    for (auto& h : items_)
      if (T* item = h.Get()) out.push_back(item);
    return out;
  }

 private:
  Fennix::Interface::GameObjectTemplate itemTemplate_;
  engine::Handle<engine::RectTransform> content_;
  std::vector<engine::Handle<T>> items_;
  float itemHeight_ = 0;
};

}  // namespace Fennix::UIComponents::ScrollView
