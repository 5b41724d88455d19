/*
 * Owns access to one SecTicker on an object kept across scene loads, and passes listeners on to
 * it.
 */
#include "game/foundation/sec_ticker_utility.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace Tolvane::Utility {

SecTickerUtility::SecTickerUtility() {
  engine::GameObject* object = engine::GameObject::Create("SecTicker");
  ticker_ = object->AddComponent<Fennix::Timer::SecTicker>();
  object->SetDontDestroyOnLoad(true);
}

engine::Subscription SecTickerUtility::Register(Fennix::Timer::SecTicker::Listener listener) {
  Fennix::Timer::SecTicker* ticker = ticker_.Get();
  // The handle notices a destroyed ticker; the caller then gets an empty subscription and its
  // listener is never called.
  if (!ticker) {
    engine::Log::Warning("SecTicker is gone; tick listener not registered");
    return {};
  }
  return ticker->AddListener(std::move(listener));
}

}  // namespace Tolvane::Utility
