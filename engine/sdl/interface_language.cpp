/*
 * Holds one process-wide Han variant and a change counter, both atomic, and maps language names to
 * variants.
 */
#include "engine/sdl/interface_language.h"

#include <atomic>

namespace engine::sdl {
namespace {
std::atomic<HanVariant> g_variant{HanVariant::Auto};
std::atomic<unsigned> g_generation{0};
}  // namespace

void SetInterfaceHanVariant(HanVariant variant) {
  // The exchange returns the old value, so repeating a variant leaves the counter alone. The
  // variant is stored before the counter moves.
  if (g_variant.exchange(variant) != variant) ++g_generation;
}

HanVariant InterfaceHanVariant() { return g_variant.load(); }
unsigned InterfaceHanGeneration() { return g_generation.load(); }

HanVariant HanVariantForLanguage(std::string_view languageName) {
  if (languageName == "Japanese") return HanVariant::Japanese;
  if (languageName == "Korean") return HanVariant::Korean;
  if (languageName == "ChineseSimplified") return HanVariant::SimplifiedChinese;
  if (languageName == "ChineseTraditional") return HanVariant::TraditionalChinese;
  return HanVariant::Auto;
}

}  // namespace engine::sdl
