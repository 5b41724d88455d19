// The game binary: parses the options, boots the game and runs frames on the chosen
// backend: a window (or offscreen rendering) through SDL, or headless.

#include <cstdio>

#include "engine/base/log.h"
#include "engine/headless/headless_app.h"
#include "engine/runtime/options.h"

#if TOLVANE_HAVE_GAME
#include "game/foundation/game_boot.h"
#endif
#if TOLVANE_HAVE_SDL
#include "engine/sdl/sdl_app.h"
#endif

namespace {

void BootGame() {
#if TOLVANE_HAVE_GAME
  Tolvane::RegisterGameContent();
  Tolvane::StartBoot(/*debugMode=*/false);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = engine::ParseOptions(argc, argv);
  if (parsed.options.help) {
    std::fputs(engine::OptionsHelp("tolvane").c_str(), stdout);
    return 0;
  }
  if (!parsed.errors.empty()) {
    for (auto& e : parsed.errors) std::fprintf(stderr, "tolvane: %s\n", e.c_str());
    std::fputs(engine::OptionsHelp("tolvane").c_str(), stderr);
    return 2;
  }
  engine::RuntimeOptions options = parsed.options;
#if TOLVANE_HAVE_SDL
  if (!options.headless) return engine::sdl::RunGame(options, BootGame);
#endif
  options.headless = true;
  engine::HeadlessApp app(options);
  BootGame();
  app.Run();
  engine::Log::Info("tolvane: ran " + std::to_string(app.GetRuntime().FramesRun()) + " frames");
  return 0;
}
