#pragma once
// Praise words for combos: from the third match in a row on, a word pops up over the
// match in its colour and a voice says it.
//
//   praise->ShowPraise(combo, matchWorldPoint);

#include "engine/app/architecture.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
}

namespace Tolvane::Systems {

class PraiseSystem : public engine::ISystem {
 public:
  static constexpr const char* LayerName = "PraiseLayer";
  static constexpr int LayerSortOrder = 1000;
  // Words and voices; the last one stands for every longer combo.
  static constexpr int PraiseCount = 28;

  // Builds the praise layer (through the UI manager, when there is one yet).
  void Init() override;

  // Nothing below combo 3; then word min(combo - 3, 27) for 1.6 s at the board point
  // `position`, with its voice at half volume.
  void ShowPraise(int combo, engine::Vector3 position);

 private:
  engine::RectTransform* Layer();

  engine::Handle<engine::RectTransform> layer_;
};

}  // namespace Tolvane::Systems
