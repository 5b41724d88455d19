#pragma once
// Counts the daily quests.

#include "engine/app/architecture.h"

namespace Tolvane::DailyQuest {

class QuestSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::DailyQuest
