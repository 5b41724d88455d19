#pragma once
// Saved progress of the daily challenge.

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"
#include "engine/base/datetime.h"

namespace Tolvane::DailyChallenge {

class DailyChallengeModel : public engine::IModel {
 public:
  // The day chosen in the calendar, the one the daily start plays; today at first and
  // never saved.
  engine::BindableProperty<engine::DateTime> CurrentDate{engine::Clock::Today()};

  void Init() override {}
};

}  // namespace Tolvane::DailyChallenge
