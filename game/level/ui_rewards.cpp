/*
 * Shows won rewards as rows of cells, with or without a chest, and grants them. Init does the
 * whole setup, grants included, before the opening animation; OnAnimationIn then plays the chest
 * and scales the title, rows and buttons up from zero. Continue and an earned doubling ad both end
 * in FlyHideAndClose, which sends the icons off, hides the contents and goes back. rows_ and
 * targetPos_ run in parallel by index, and leaving_ lets just one of the two exits run per Init.
 */
#include "game/level/ui_rewards.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/awaits.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_tweens.h"
#include "game/foundation/audio_key.h"
#include "game/foundation/audio_system.h"
#include "game/foundation/main.h"
#include "game/home/reward_item.h"
#include "game/home/reward_system.h"
#include "game/level/ui_game_services.h"
#include "game/ui_framework/task_animation.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::UI::UIPanel {

using engine::Sequence;
using engine::Vector3;
using Fennix::UI::InputLockScope;
using Fennix::UI::Extensions::TaskExtension::MonoExtension;
using Fennix::UI::Extensions::TaskExtension::TaskAnimationExtension;
using Reward::RewardItem;
using Reward::RewardSystem;
namespace Tweens = engine::Tweens;

namespace {

constexpr Vector3 ChestPos{0, -40, 0};
// The opening tweens overlap: the title ends at 0.5, the rows at 0.1 + 0.3 = 0.4 and the buttons
// last, at 0.2 + 0.5 = 0.7.
constexpr float TitleTime = 0.5f;
constexpr float RowsAt = 0.1f;
constexpr float RowTime = 0.3f;
constexpr float BtnsAt = 0.2f;
constexpr float BtnsTime = 0.5f;
constexpr float RowsHideTime = 0.5f;
constexpr float HideTime = 0.3f;
constexpr int ContinueWait = 500;
constexpr int DoubleWait = 800;

// Hangs a child of the root from the root's bottom edge, where its pivot is, so the
// local positions stay put when the root grows.
void PinToBottom(engine::RectTransform* rect) {
  if (rect) rect->SetAnchors({0.5f, 0}, {0.5f, 0});
}

}  // namespace

engine::IArchitecture& UIRewards::GetArchitecture() const { return Architectures::Main::Interface(); }

void UIRewards::SetParts(const Parts& parts) {
  cgBlock_ = parts.cgBlock;
  rewardItemTemplate_ = parts.rewardItemTemplate;
  title_ = parts.title;
  btns_ = parts.btns;
  txtTitle_ = parts.txtTitle;
  txtDesc_ = parts.txtDesc;
  root_ = parts.root;
  btnDouble_ = parts.btnDouble;
  btnClose_ = parts.btnClose;
  chestAnimTemplates_ = parts.chestAnimTemplates;
}

void UIRewards::Awake() {
  FadeUIPanel::Awake();
  if (engine::Button* close = btnClose_.Get()) close->onClick.AddListener([this] { OnContinueClick(); });
  if (engine::Button* twice = btnDouble_.Get()) twice->onClick.AddListener([this] { OnDoubleClick(); });
}

// Rows and chest are built anew by each Init, so the old ones go as soon as the panel is disabled.
void UIRewards::OnDisable() { Clear(); }

void UIRewards::Init(const std::vector<Reward::Reward>& rewards, bool canDouble, ChestType chestType,
                     std::optional<std::string> title, const std::string& desc, Vector3 toPos, bool useRealCount) {
  // Has to come before the fields are stored: Clear sets toPos_ to zero, so a later call would
  // lose the fly target.
  Clear();
  leaving_ = false;
  toPos_ = toPos;
  useRealCount_ = useRealCount;
  rewards_ = rewards;
  chestType_ = chestType;

  if (chestType != ChestType::None) {
    const int index = static_cast<int>(chestType);
    engine::GameObject* chest = nullptr;
    // A type outside the template range, or one with an empty template name, leaves chest null and
    // takes the error branch below.
    if (index >= 0 && index < ChestTypeCount && !chestAnimTemplates_[static_cast<size_t>(index)].empty())
      chest = engine::Templates::Instantiate(chestAnimTemplates_[static_cast<size_t>(index)], root_.Get());
    UIComponent::ChestAnim* anim = chest ? chest->GetComponent<UIComponent::ChestAnim>() : nullptr;
    if (anim) {
      PinToBottom(chest->GetRectTransform());
      anim->GetTransform()->SetLocalPosition(ChestPos);
      anim->Init();
      // Set before InitRewards runs, which lays the rows out differently when there is a chest.
      targetChestAnim_ = anim;
    } else {
      // The rewards still come, only without their chest.
      if (chest) engine::Destroy(chest);
      engine::Log::Error("UIRewards: no chest template for chest type " + std::to_string(index));
    }
  }

  // Only a missing title falls back to the language text; a given one is shown as it is.
  if (engine::Text* text = txtTitle_.Get()) text->SetText(title ? *title : PanelCalls::Lang().Get("ui_rewards_title"));
  if (engine::Text* text = txtDesc_.Get()) {
    text->GetGameObject()->SetActive(!desc.empty());
    if (!desc.empty()) text->SetText(desc);
  }

  // Random rewards are drawn once and replaced in place, before cells are built or anything is
  // granted. The cell shown, the grant, the flight and a later doubling thus agree on one prop.
  for (Reward::Reward& reward : rewards_)
    if (reward.type == Reward::RewardType::random) reward = RewardSystem::GetRandomReward(reward.amount);

  InitRewards();

  if (engine::Button* twice = btnDouble_.Get()) twice->GetGameObject()->SetActive(canDouble);
  // Title and buttons start at zero scale; OnAnimationIn brings them to 1.
  if (engine::Transform* t = title_.Get()) t->SetLocalScale(Vector3::Zero());
  if (engine::Transform* t = btns_.Get()) t->SetLocalScale(Vector3::Zero());
}

// Picks the root height and the row positions by reward count, fills the rows with cells, grants
// each reward, then places the rows for the opening animation.
void UIRewards::InitRewards() {
  engine::RectTransform* root = root_.Get();
  if (!root) return;
  const size_t n = rewards_.size();
  float scale = 1;
  size_t rowCount = 1;
  // One row for up to 3 rewards, two for 4 to 6, three from 7 on. An empty list still gets one
  // empty row, and a single reward is drawn at 1.5 scale.
  if (n <= 3) {
    root->SetSizeDelta({1080, 400});
    NewRow({0, 250, 0});
    if (n == 1) scale = 1.5f;
  } else if (n <= 6) {
    root->SetSizeDelta({1080, 600});
    NewRow({0, 450, 0});
    NewRow({0, 150, 0});
    rowCount = 2;
  } else {
    root->SetSizeDelta({1080, 800});
    NewRow({0, 630, 0});
    NewRow({0, 400, 0});
    NewRow({0, 170, 0});
    rowCount = 3;
  }

  auto* rewards = GetSystem<RewardSystem>();
  for (size_t i = 0; i < n; ++i) {
    // Rewards are dealt to the rows in turn, not filled row by row. Five rewards in two rows give
    // 0, 2, 4 in the first and 1, 3 in the second.
    engine::RectTransform* row = rows_[i % rowCount].Get();
    engine::GameObject* copy = engine::Templates::Instantiate(rewardItemTemplate_, row);
    RewardItem* cell = copy ? copy->GetComponent<RewardItem>() : nullptr;
    if (cell) {
      cell->Init(rewards_[i], scale);
      cells_.emplace_back(cell);
    } else {
      if (copy) engine::Destroy(copy);
      engine::Log::Error("UIRewards: the reward cell template " + rewardItemTemplate_ + " has no RewardItem");
    }
    // Granted whether or not its cell could be shown.
    if (rewards) rewards->Collect(rewards_[i]);
  }
  if (!rewards) engine::Log::Error("UIRewards: no reward system, nothing was granted");

  UIComponent::ChestAnim* chest = targetChestAnim_.Get();
  if (chest) chest->Init();
  if (!chest) {
    // Without a chest the rows already stand on their targets, so the move in ShowAll covers no
    // distance and they only grow.
    for (size_t i = 0; i < rows_.size(); ++i)
      if (engine::RectTransform* row = rows_[i].Get()) row->SetLocalPosition(targetPos_[i]);
    return;
  }
  // The root grows by ChestLift and the row targets rise by the same amount, which makes room for
  // the chest below. The rows themselves wait at the chest's position, so ShowAll lets them come
  // out of it.
  root->SetSizeDelta(root->SizeDelta() + engine::Vector2{0, ChestLift});
  const Vector3 from = chest->GetTransform()->LocalPosition();
  for (size_t i = 0; i < rows_.size(); ++i) {
    targetPos_[i].y += ChestLift;
    if (engine::RectTransform* row = rows_[i].Get()) row->SetLocalPosition(from);
  }
}

// Adds to rows_ and targetPos_ together, which keeps their indexes matched. The target is only
// recorded here; InitRewards sets the row's actual position, and the zero scale keeps it unseen
// until ShowAll.
engine::RectTransform* UIRewards::NewRow(const Vector3& target) {
  engine::GameObject* o = engine::GameObject::CreateUI("Row", root_.Get());
  o->SetLayer(GetGameObject()->GetLayer());
  auto* layout = o->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // With forced expansion off, the cells stay together around the middle at RowSpacing instead of
  // being spread over the row's width.
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetSpacing(RowSpacing);
  engine::RectTransform* rect = o->GetRectTransform();
  PinToBottom(rect);
  rect->SetSizeDelta(RowSize);
  rect->SetLocalScale(Vector3::Zero());
  rows_.emplace_back(rect);
  targetPos_.push_back(target);
  return rect;
}

// Can run repeatedly, as it does from Init and OnDisable: handles to destroyed objects give null
// and the lists are emptied. rewards_ and leaving_ are left alone.
void UIRewards::Clear() {
  // HideAll fades this group to 0, so a panel shown again would stay invisible without the reset.
  if (engine::CanvasGroup* block = cgBlock_.Get()) block->SetAlpha(1);
  toPos_ = Vector3::Zero();
  // The cells are children of the rows and go with them, so cells_ only needs emptying.
  for (auto& row : rows_)
    if (engine::RectTransform* r = row.Get()) engine::Destroy(r->GetGameObject());
  if (UIComponent::ChestAnim* chest = targetChestAnim_.Get()) engine::Destroy(chest->GetGameObject());
  targetChestAnim_ = nullptr;
  rows_.clear();
  targetPos_.clear();
  cells_.clear();
}

// Destroyed rows are skipped, so a position in this list need not match targetPos_; code that
// needs the target walks rows_ by index.
std::vector<engine::RectTransform*> UIRewards::Rows() const {
  std::vector<engine::RectTransform*> out;
  for (const auto& row : rows_)
    if (engine::RectTransform* r = row.Get()) out.push_back(r);
  return out;
}

std::vector<RewardItem*> UIRewards::Cells() const {
  std::vector<RewardItem*> out;
  for (const auto& cell : cells_)
    if (RewardItem* c = cell.Get()) out.push_back(c);
  return out;
}

engine::Task<void> UIRewards::OnAnimationIn(engine::CancellationToken token) {
  co_await FadeUIPanel::OnAnimationIn(token);
  // The chest is awaited on its own first, so title, rows and buttons appear only after it has
  // played.
  if (UIComponent::ChestAnim* chest = targetChestAnim_.Get())
    co_await TaskAnimationExtension::Await(chest->Play().AwaitCompletion(), token);
  Sequence s = Sequence::Create();
  if (engine::Transform* t = title_.Get())
    s.Insert(0, Tweens::Scale(t, 1.0f, TitleTime).SetEase(engine::Ease::OutBack));
  ShowAll(s);
  if (engine::Transform* t = btns_.Get())
    s.Insert(BtnsAt, Tweens::Scale(t, 1.0f, BtnsTime).SetEase(engine::Ease::OutBack));
  s.SetTarget(engine::Handle<engine::Object>(GetGameObject()));
  co_await TaskAnimationExtension::Await(s.AwaitCompletion(), token);
}

void UIRewards::ShowAll(Sequence& s) {
  for (size_t i = 0; i < rows_.size(); ++i) {
    engine::RectTransform* row = rows_[i].Get();
    if (!row) continue;
    // Growing and moving start together and last equally long, so a row reaches full size just as
    // it arrives.
    s.Insert(RowsAt, Tweens::Scale(row, 1.0f, RowTime));
    s.Insert(RowsAt, Tweens::LocalMove(row, targetPos_[i], RowTime));
  }
}

// Everything starts at 0. The rows take 0.5 and the block, buttons and title 0.3, so the sequence
// lasts at least 0.5. The caller does the waiting.
Sequence UIRewards::HideAll() {
  Sequence s = Sequence::Create();
  for (const auto& row : rows_)
    if (engine::RectTransform* r = row.Get()) s.Insert(0, Tweens::Scale(r, 0.0f, RowsHideTime));
  if (engine::CanvasGroup* block = cgBlock_.Get()) s.Insert(0, Tweens::Fade(block, 0, HideTime));
  if (engine::Transform* t = btns_.Get()) s.Insert(0, Tweens::Scale(t, 0.0f, HideTime).SetEase(engine::Ease::InBack));
  if (engine::Transform* t = title_.Get()) s.Insert(0, Tweens::Scale(t, 0.0f, HideTime).SetEase(engine::Ease::InBack));
  if (UIComponent::ChestAnim* chest = targetChestAnim_.Get()) s.Insert(0, chest->Hide());
  s.SetTarget(engine::Handle<engine::Object>(GetGameObject()));
  return s;
}

// Reads the cells' positions at the moment of the call, so it needs them alive and still in place.
std::vector<UIRewards::Flight> UIRewards::Flights() const {
  std::vector<Flight> out;
  for (RewardItem* cell : Cells()) {
    // The stored reward: a doubled cell still flies its first amount.
    const Reward::Reward& reward = cell->GetReward();
    // A reward of amount 5 sends 5 icons with useRealCount_ and 1 without it.
    out.push_back({reward.type, useRealCount_ ? reward.amount : 1, cell->GetTransform()->Position(), toPos_});
  }
  return out;
}

void UIRewards::FlyAll() {
  for (const Flight& f : Flights()) PanelCalls::FlyRewardItem(f.type, f.count, f.fromPos, nullptr, f.toPos, false, {});
  // Played once for the whole batch, not per flight.
  if (auto* audio = GetSystem<Audio::AudioSystem>()) audio->PlaySfx(Audio::AudioKey::rwd_collect);
}

void UIRewards::OnContinueClick() {
  if (leaving_) return;
  // Set before the task starts, so a second click or an ad ending meanwhile finds the panel
  // already leaving.
  leaving_ = true;
  MonoExtension::WrapErrors(FlyHideAndClose(0, ContinueWait, false));
}

void UIRewards::OnDoubleClick() {
  // leaving_ stays false while the ad runs, so Continue still works when no reward is earned. The
  // handle covers a panel destroyed before the ad ends.
  const engine::Handle<UIRewards> self(this);
  PanelCalls::ShowRwdAD(
      [self](bool success) {
        if (UIRewards* panel = self.Get()) panel->OnDoubleADFinished(success);
      },
      "double_rwds");
}

void UIRewards::OnDoubleADFinished(bool success) {
  if (!success) return;
  // An ad that ends after the player left must not grant again nor close another panel.
  if (leaving_ || !IsShow()) return;
  leaving_ = true;
  // The wait before the flight keeps the doubled cells on screen for a moment; Continue passes 0
  // there.
  MonoExtension::WrapErrors(FlyHideAndClose(DoubleWait, DoubleWait, true));
}

// The token ends the waits when the panel is destroyed. Input is locked from the start until just
// before BackAsync, so the lock does not cover the closing itself.
engine::Task<void> UIRewards::FlyHideAndClose(int waitBefore, int waitAfter, bool doubled) {
  const engine::CancellationToken token = MonoExtension::GetCancellationTokenOnDestroy(this);
  InputLockScope lock;
  if (doubled) {
    // The resolved list again, so a drawn prop is doubled in its own type.
    if (auto* rewards = GetSystem<RewardSystem>()) rewards->Collect(rewards_);
    for (RewardItem* cell : Cells()) cell->OnDouble();
  }
  if (waitBefore > 0) co_await engine::Delay(waitBefore, token);
  // Comes before HideAll, because shrinking rows would pull the cells away from the positions the
  // icons start at.
  FlyAll();
  co_await TaskAnimationExtension::Await(HideAll().AwaitCompletion(), token);
  co_await engine::Delay(waitAfter, token);
  lock.Release();
  if (Fennix::UI::UIManager* ui = UI()) co_await ui->BackAsync();
}

}  // namespace Tolvane::UI::UIPanel
