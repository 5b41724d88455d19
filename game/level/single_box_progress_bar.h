#pragma once
// The row of dots and the count under a single box: how many goods still wait in it.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/scene/sprite.h"

namespace engine {
class GameObject;
class WorldText;
}  // namespace engine

namespace Tolvane::UI::UIComponent {

class SingleBoxProgressBar : public engine::Component {
 public:
  // Width of the whole row and height of a dot, in world units.
  static constexpr float MaxWidth = 1.5f;
  static constexpr float DotHeight = 0.18f;

  // The count text, the end and inner dot pictures, and where the row sits on the box.
  void Setup(engine::WorldText* text, engine::Sprite dotL, engine::Sprite dotM,
             engine::Vector3 offset = {0, -0.085f, 0});

  // Rebuilds the row for `max` steps.
  void SetMax(int max);
  // Shows `current` as text and lights the first `current` dots.
  void SetProgress(int current);
  // Removes the dots.
  void OnReset();

  int Max() const { return max_; }
  int DotCount() const { return static_cast<int>(dots.size()); }
  engine::GameObject* Dot(int i) const;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  engine::Handle<engine::WorldText> text;
  engine::Sprite dotL;
  engine::Sprite dotM;
  engine::Vector3 offset{0, -0.085f, 0};
  std::vector<engine::Handle<engine::GameObject>> dots;
  int max_ = 0;
};

}  // namespace Tolvane::UI::UIComponent
