/*
 * Takes tab pages from template to destruction. SubUICtrl files its templates by page name;
 * showing reuses a living page or instantiates one, and the page then plays its own animation.
 * Hiding drops the page from subPanelDic_ before the out-animation starts, so a Show during that
 * animation builds a fresh page beside the leaving one. The animation's end report is what makes a
 * page interactable on show and destroys it on hide.
 */
#include "game/ui_framework/sub_panel.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/ui_framework/ui_manager.h"

namespace Fennix::UI::SubUI {

bool AbstractSubPanel::CanInteract() const {
  engine::CanvasGroup* group = canvasGroup_.Get();
  return isShow_ && group && group->Interactable();
}

UIManager* AbstractSubPanel::UI() { return UIManager::I(); }

void AbstractSubPanel::Awake() {
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = GetGameObject()->AddComponent<engine::CanvasGroup>();
  canvasGroup_ = group;
}

void AbstractSubPanel::OnShow() {
  isShow_ = true;
  GetGameObject()->SetActive(true);
  if (engine::CanvasGroup* group = canvasGroup_.Get()) {
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
  }
  OnAnimationIn();
}

void AbstractSubPanel::OnHide(std::function<void()> callback) {
  isShow_ = false;
  if (engine::CanvasGroup* group = canvasGroup_.Get()) {
    // Raycasts stay blocked while the page leaves, so clicks do not fall through to what lies
    // behind it.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
  }
  OnAnimationOut(std::move(callback));
}

void AbstractSubPanel::OnAnimationInEnd() {
  // An animation can finish after its page was destroyed.
  if (!IsAlive()) return;
  if (engine::CanvasGroup* group = canvasGroup_.Get()) {
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
  }
}

void AbstractSubPanel::OnAnimationOutEnd(std::function<void()> callback) {
  // The callback may destroy this page, so the handle is tested before any member is used again.
  engine::Handle<AbstractSubPanel> self(this);
  if (callback) callback();
  if (self) GetGameObject()->SetActive(false);
}

void SubUICtrl::Awake() {
  for (auto& tpl : subPanels_) {
    // "UI/Tabs/SubUIHome" has its last slash at 7 and registers as "SubUIHome"; a key without a
    // slash is used whole.
    const size_t slash = tpl.key.rfind('/');
    Register(slash == std::string::npos ? tpl.key : tpl.key.substr(slash + 1), tpl);
  }
}

void SubUICtrl::Register(const std::string& name, Fennix::Interface::GameObjectTemplate tpl) {
  // emplace keeps the first entry, so an earlier RegisterSubPanel wins over a template that Awake
  // files under the same name.
  if (!subPanelTemplateDic_.emplace(name, std::move(tpl)).second)
    engine::Log::Error("SubUICtrl: a second template for " + name + " is ignored");
}

void SubUICtrl::ShowByName(const std::string& name, const std::function<bool(AbstractSubPanel*)>& isPage) {
  auto tpl = subPanelTemplateDic_.find(name);
  if (tpl == subPanelTemplateDic_.end()) return;
  AbstractSubPanel* page = nullptr;
  if (auto live = subPanelDic_.find(name); live != subPanelDic_.end()) page = live->second.Get();
  if (!page) {
    engine::GameObject* copy = tpl->second.Instantiate(GetTransform());
    if (!copy) return;
    // The loop runs to the end, so the last matching component becomes the page.
    for (AbstractSubPanel* p : copy->GetComponents<AbstractSubPanel>())
      if (isPage(p)) page = p;
    if (!page) {
      engine::Log::Error("SubUICtrl: template " + tpl->second.key + " has no " + name + " page");
      engine::Destroy(copy);
      return;
    }
    subPanelDic_[name] = page;
  }
  // A page that is already showing comes through here too and plays its in-animation again.
  page->SetSubUICtrl(this);
  page->OnShow();
}

void SubUICtrl::HideByName(const std::string& name) {
  auto live = subPanelDic_.find(name);
  if (live == subPanelDic_.end()) return;
  engine::Handle<AbstractSubPanel> page = live->second;
  subPanelDic_.erase(live);
  AbstractSubPanel* p = page.Get();
  if (!p) return;
  // The handle is captured instead of the pointer because the page may be gone before its
  // animation ends.
  p->OnHide([page] {
    if (AbstractSubPanel* q = page.Get()) {
      q->SetSubUICtrl(nullptr);
      engine::Destroy(q->GetGameObject());
    }
  });
}

}  // namespace Fennix::UI::SubUI
