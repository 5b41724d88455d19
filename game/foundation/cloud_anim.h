#pragma once
// The cloud cover of the loading screens: a full-screen white image that fades in under
// arriving clouds and out under leaving ones. The panels play the tweens and wait.
//
//   CloudAnim* clouds = CloudAnim::Create(panelRoot);       // in the panel's builder
//   co_await clouds->CloudIn().AwaitCompletion();           // the screen is white now

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/world/particle_effect.h"

namespace Tolvane::LoadingScreen {

class CloudAnim final : public engine::Component {
 public:
  // After 0.1 s the cover fades from clear white to opaque over 0.4 s; the clouds arrive
  // as the fade starts.
  engine::Tween CloudIn();
  // After 0.2 s the cover fades out over 0.8 s; the clouds leave as the fade starts.
  engine::Tween CloudOut();

  // A stretched "CloudAnim" object under `parent` with the white cover "White" and the
  // effects "CloudIn" and "CloudOut" (their templates must be registered to show).
  static CloudAnim* Create(engine::Transform* parent);

  engine::Handle<engine::Image> white;
  engine::Handle<engine::ParticleEffect> cloudIn;
  engine::Handle<engine::ParticleEffect> cloudOut;

 protected:
  void OnDestroy() override;
};

}  // namespace Tolvane::LoadingScreen
