#pragma once
// The interface language as the text renderer needs it: which CJK face draws Han
// ideographs in UI texts. The game sets it when the player's language changes; the
// default (Auto) guesses from each text.

#include <string_view>

#include "engine/sdl/text_renderer.h"

namespace engine::sdl {

void SetInterfaceHanVariant(HanVariant variant);
HanVariant InterfaceHanVariant();
// Bumped by every change, so cached text measurements know to go stale.
unsigned InterfaceHanGeneration();

// "Japanese", "Korean", "ChineseSimplified" and "ChineseTraditional" (the game's language
// names) pick their face; any other language gives Auto.
HanVariant HanVariantForLanguage(std::string_view languageName);

}  // namespace engine::sdl
