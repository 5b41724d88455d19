#pragma once
// Text that belongs to a world object (a padlock's count, a single box's counter, the
// drop mode's row counts). The canvas is screen-space only, so the text is a UI label on
// a shared overlay canvas that follows its object through the main camera late in every
// frame, scaled with distance. It lives and hides with the component.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace engine {

class WorldText final : public Component {
 public:
  // Sorting order of the overlay canvas: above the board, below every panel.
  static constexpr int kOverlaySortingOrder = -10;

  void SetText(std::string text);
  const std::string& GetText() const { return text_; }
  // Height of the glyphs in world units at the object's position.
  void SetWorldSize(float size) { worldSize_ = size; }
  void SetColor(Color color);
  void SetBold(bool bold);
  // The label, for styling beyond the above; null before the first frame it shows.
  Text* Label() const { return label_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void EnsureLabel();
  void Follow();

  std::string text_;
  float worldSize_ = 0.2f;
  Color color_ = Color::White();
  bool bold_ = true;
  Handle<Text> label_;
};

}  // namespace engine
