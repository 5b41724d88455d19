/*
 * Turns a combo into one index that picks the word, the voice and the colour; an experiment may
 * replace the word and shift the voice. The text object is borrowed from the shared praise pool,
 * placed on a UI layer whose handle is kept between calls, and given back when its tween sequence
 * is killed. The voice is requested before the text, so it does not depend on the pool having one
 * to give.
 */
#include "game/level/praise_system.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world/audio.h"
#include "game/foundation/audio_key.h"
#include "game/foundation/audio_system.h"
#include "game/home/experiment_system.h"
#include "game/level/cam_system.h"
#include "game/level/public_pool.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::ABTest {
class ExperimentSpanishVocal;
}

namespace Tolvane::Systems {

namespace {

using Audio::AudioKey;

// Index 0 belongs to combo 3. The order is tied to the voices: PraiseAudio adds the same index to
// the first voice key, so a word moved here would be spoken as another.
constexpr std::array<std::string_view, PraiseSystem::PraiseCount> kPraiseList = {
    "Good",      "Cool",       "Great",      "Pretty",     "Amazing",    "Awesome",      "Bravo",
    "Perfect",   "Unbelievable", "Admirable", "Brilliant", "Professional", "Fantastic",  "Flawless",
    "Exquisite", "Marvelous",  "Impressive", "Incredible", "Wonderful",  "Unique",       "Outstanding",
    "Remarkable", "Splendid",  "Stunning",   "Superb",     "Talented",   "Terrific",     "Wow",
};

// The voices follow the words in the sound list, from praise_good on; the experiment's
// voices follow them.
constexpr int kSpanishVoiceOffset = PraiseSystem::PraiseCount;
AudioKey PraiseAudio(int index) { return static_cast<AudioKey>(static_cast<int>(AudioKey::praise_good) + index); }

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
constexpr std::array<engine::Color, 10> kColors = {
    Rgb(238, 117, 13), Rgb(36, 210, 23),  Rgb(25, 139, 249), Rgb(15, 208, 223), Rgb(179, 95, 255),
    Rgb(255, 75, 21),  Rgb(58, 227, 44),  Rgb(255, 186, 24), Rgb(180, 235, 48), Rgb(247, 45, 157),
};

constexpr int kExperimentGroupA = 2;

// Lets one callback take the experiment by pointer or by reference. A pointer must be checked for
// null before it comes here.
template <class T>
auto& Deref(T&& experiment) {
  if constexpr (std::is_pointer_v<std::remove_cvref_t<T>>) {
    return *experiment;
  } else {
    return experiment;
  }
}

// The Spanish-vocal test's word at `index` when this player is one of its targets in
// group A; nothing otherwise, and nothing while the experiment service cannot say.
template <class Experiments = ABTest::ExperimentSystem, class Vocal = ABTest::ExperimentSpanishVocal>
std::optional<std::string> SpanishPraise(const engine::IArchitecture& arch, int index) {
  // Decided at compile time: when Vocal is only declared, sizeof(Vocal) is invalid and the
  // function shrinks to returning nullopt. Both types are template parameters so that a failed
  // check selects the other branch instead of stopping the build.
  if constexpr (requires(Experiments& e, Vocal& v) {
                  sizeof(Vocal);
                  e.template DoExperiment<Vocal>([](auto&&) {});
                  static_cast<bool>(v.isTarget);
                  static_cast<int>(v.group);
                  std::string(v.GetSpanishPraise(index));
                }) {
    auto* experiments = arch.GetSystem<Experiments>();
    if (!experiments) return std::nullopt;
    // The callback fills this local by reference and it is returned right after the call, so the
    // callback has to run before DoExperiment returns.
    std::optional<std::string> word;
    experiments->template DoExperiment<Vocal>([&word, index](auto&& experiment) {
      if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(experiment)>>) {
        if (!experiment) return;
      }
      auto& vocal = Deref(experiment);
      if (vocal.isTarget && static_cast<int>(vocal.group) == kExperimentGroupA)
        word = std::string(vocal.GetSpanishPraise(index));
    });
    return word;
  } else {
    (void)arch;
    (void)index;
    return std::nullopt;
  }
}

}  // namespace

void PraiseSystem::Init() { Layer(); }

engine::RectTransform* PraiseSystem::Layer() {
  // While the handle is empty each call asks again, so a UI manager that appears after Init is
  // picked up by the next word.
  if (engine::RectTransform* layer = layer_.Get()) return layer;
  // Without a UI manager the words show at the root; the layer comes with the manager.
  Fennix::UI::UIManager* ui = Fennix::UI::UIManager::Existing();
  engine::Canvas* canvas = ui ? ui->GetCustomLayer(LayerName, LayerSortOrder, "UI") : nullptr;
  if (!canvas) return nullptr;
  layer_ = canvas->GetGameObject()->GetRectTransform();
  return layer_.Get();
}

void PraiseSystem::ShowPraise(int combo, engine::Vector3 position) {
  if (combo < 3) return;
  // Combo 3 gives 0, combo 15 gives 12, and combo 30 or more gives 27. The ten colours repeat, so
  // index 12 takes colour 2.
  const int index = std::min(combo - 3, PraiseCount - 1);
  std::string word(kPraiseList[static_cast<std::size_t>(index)]);
  AudioKey voice = PraiseAudio(index % PraiseCount);
  if (std::optional<std::string> spanish = SpanishPraise(GetArchitecture(), index)) {
    word = std::move(*spanish);
    voice = static_cast<AudioKey>(static_cast<int>(voice) + kSpanishVoiceOffset);
  }
  const engine::Color colour = kColors[static_cast<std::size_t>(index % 10)];

  if (auto* audio = GetSystem<Audio::AudioSystem>())
    audio->PlaySfx(voice, [](engine::AudioSource* source) { source->SetVolume(0.5f); });

  auto* pools = GetSystem<PublicPool>();
  Fennix::Pool::MonoPool<engine::Text>* pool = pools ? pools->PraisePool.get() : nullptr;
  engine::Text* text = pool ? pool->Allocate() : nullptr;
  if (!text) return;
  // An earlier use faded this text to alpha 0 and the pool's reset only hides it, so the opacity
  // is restored here.
  text->SetColor(text->GetColor().WithAlpha(1));
  const float bright = 1.5f;
  text->SetGradient({colour.r * bright, colour.g * bright, colour.b * bright, colour.a * bright}, colour);
  text->SetText(std::move(word));

  engine::Transform* tr = text->GetTransform();
  tr->SetParent(Layer(), false);
  auto* cams = GetSystem<CamSystem>();
  const engine::Vector3 uiPoint = cams ? cams->Game2UI(position) : position;
  tr->SetPosition(uiPoint + engine::Vector3{0, -1, 0} * 0.4f);
  text->GetGameObject()->SetActive(true);
  tr->SetLocalScale(engine::Vector3::Zero());

  engine::Sequence sequence = engine::Sequence::Create();
  // Growth lasts 1 s and the rise 0.8 s from the same start; the fade runs from 0.8 s to 1.6 s,
  // overlapping the last 0.2 s of growth.
  sequence.Append(engine::Tweens::Scale(tr, 1.0f, 1.0f).SetEase(engine::Ease::OutBack))
      .Join(engine::Tweens::BlendableLocalMoveBy(tr, {0, 180, 0}, 0.8f))
      .Insert(0.8f, engine::Tweens::Fade(text, 0, 0.8f));
  // Back to the pool at the end; also when the word is cut short.
  sequence.OnKill([pool, handle = engine::Handle<engine::Text>(text)] {
    // The handle gives null if the text was destroyed in the meantime, and then nothing goes back.
    if (engine::Text* live = handle.Get()) pool->Recycle(live);
  });
}

}  // namespace Tolvane::Systems
