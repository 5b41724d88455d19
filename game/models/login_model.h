#pragma once
// When the player started the game before this launch, and when this launch began.

#include "engine/app/architecture.h"
#include "engine/base/datetime.h"

namespace Tolvane::Models {

class LoginModel : public engine::IModel {
 public:
  static constexpr const char* LastLoginDateKey = "LastLoginDate";

  // The previous launch; this launch's time on the first one or when the stored date is unreadable.
  engine::DateTime LastLoginTime;
  engine::DateTime CurrentLoginTime;

  // Reads the previous launch and stores this one.
  void Init() override;

  engine::TimeSpan TimeSinceLastLogin() const { return CurrentLoginTime - LastLoginTime; }
};

}  // namespace Tolvane::Models
