/*
 * Reads panel templates through one shared helper, either within the call or one frame later. Both
 * loaders pass on an empty optional when the read finds nothing.
 */
#include "game/ui_framework/panel_loader.h"

#include "engine/tasks/awaits.h"

namespace Fennix::UI {
namespace {

using Template = Fennix::Interface::GameObjectTemplate;

std::optional<Template> Read(const std::string& path) {
  return Fennix::Interface::AssetReader<Template>::Read(path);
}

// Free of the loader object: the load may outlive whoever started it.
engine::Task<std::optional<Template>> ReadNextFrame(std::string path) {
  co_await engine::NextFrame();
  co_return Read(path);
}

}  // namespace

engine::Task<std::optional<Template>> DefaultPanelLoader::LoadTemplate(const std::string& path) {
  // The read has finished before the task exists, so awaiting it needs no later frame.
  return engine::FromResult(Read(path));
}

}  // namespace Fennix::UI

namespace Fennix::UI::Extensions::AddressablesExtension {

engine::Task<std::optional<Fennix::Interface::GameObjectTemplate>> AddressablesLoader::LoadTemplate(
    const std::string& path) {
  // The coroutine takes its path by value; a reference could dangle once the caller's string is
  // gone, as the read happens after the suspension.
  return ReadNextFrame(path);
}

}  // namespace Fennix::UI::Extensions::AddressablesExtension
