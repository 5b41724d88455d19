#pragma once
// The four daily quests.

#include "engine/app/architecture.h"

namespace Tolvane::DailyQuest {

class QuestModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::DailyQuest
