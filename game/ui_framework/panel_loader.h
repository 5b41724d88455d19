#pragma once
// Where the UI manager gets panel templates: packed resources (there at once) or the
// addressable asset system (the load completes in a later frame).

#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "game/foundation/addressables_utility.h"

namespace Fennix::UI::Interfaces {

class IPanelLoader {
 public:
  virtual ~IPanelLoader() = default;
  // The template under `path`, or nothing when there is none.
  virtual engine::Task<std::optional<Fennix::Interface::GameObjectTemplate>> LoadTemplate(const std::string& path) = 0;
};

}  // namespace Fennix::UI::Interfaces

namespace Fennix::UI {

// Packed templates: an already completed task.
class DefaultPanelLoader final : public Interfaces::IPanelLoader {
 public:
  engine::Task<std::optional<Fennix::Interface::GameObjectTemplate>> LoadTemplate(const std::string& path) override;
};

}  // namespace Fennix::UI

namespace Fennix::UI::Extensions::AddressablesExtension {

// Templates by asset key; the task completes on the next frame, as an asset load does.
class AddressablesLoader final : public Interfaces::IPanelLoader {
 public:
  engine::Task<std::optional<Fennix::Interface::GameObjectTemplate>> LoadTemplate(const std::string& path) override;
};

}  // namespace Fennix::UI::Extensions::AddressablesExtension
