/*
 * Shows toasts through one view that is made on demand and then reused. Show asks EnsureView for
 * it, which loads the template, places a copy on the toast layer of the UI manager and keeps it by
 * handle. Init has to run first, because it fetches the asset loader.
 */
#include "game/foundation/pop_msg_system.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/pop_msg.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::PopMsg {

namespace {
constexpr const char* kTemplateKey = "PopMsg";
constexpr const char* kLayerName = "PopMsgLayer";
constexpr int kLayerSortOrder = 1000;
}  // namespace

void PopMsgSystem::Init() { assetUtility_ = GetUtility<Tolvane::Utility::AddressablesUtility>(); }

PopMsg* PopMsgSystem::EnsureView() {
  // The handle reads null after the view was destroyed, so the next toast builds a new one.
  if (PopMsg* view = popMsg_.Get()) return view;
  if (!assetUtility_) {
    engine::Log::Error("PopMsgSystem: no asset loader; toast not shown");
    return nullptr;
  }
  auto tpl = assetUtility_->Load<Fennix::Interface::GameObjectTemplate>(kTemplateKey);
  if (!tpl) {
    engine::Log::Error(std::string("Toast template not found: ") + kTemplateKey);
    return nullptr;
  }
  Fennix::UI::UIManager* ui = Fennix::UI::UIManager::I();  // logs when there is none
  if (!ui) return nullptr;
  engine::Canvas* layer = ui->GetCustomLayer(kLayerName, kLayerSortOrder, "UI");
  if (!layer) return nullptr;
  engine::GameObject* copy = tpl->Instantiate(layer->GetTransform());
  if (!copy) return nullptr;
  PopMsg* view = copy->GetComponent<PopMsg>();
  if (!view) {
    engine::Log::Error(std::string("Toast template has no PopMsg: ") + kTemplateKey);
    // Without this the useless copy would stay on the layer, and each further toast would add
    // another.
    engine::Destroy(copy);
    return nullptr;
  }
  // Stored only once everything succeeded, so after a failure the next toast tries again from the
  // start.
  popMsg_ = view;
  return view;
}

void PopMsgSystem::Show(const std::string& text) {
  if (PopMsg* view = EnsureView()) view->Show(text);
}

}  // namespace Tolvane::PopMsg
