// Text rasterisation: 40 distinct UI texts drawn from scratch, and the same 40 again
// from the cache as an unchanged frame would.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/sdl/text_renderer.h"

namespace {

using engine::sdl::HanVariant;
using engine::sdl::TextBox;
using engine::sdl::TextRenderer;
using engine::sdl::TextRendererSettings;
using engine::sdl::TextStyle;

struct Sample {
  std::string text;
  HanVariant han;
};

// Cycles through the ten scripts four times, and the number at the end keeps repeats of one base
// distinct: i = 13 takes base 13 % 10 = 3 and yields "レベルクリア 14". The modulus has to match the
// length of the table.
std::vector<Sample> FortyTexts() {
  const Sample bases[] = {
      {"Level", HanVariant::Auto},
      {"Niveau terminé !", HanVariant::Auto},
      {"अगला स्तर", HanVariant::Auto},
      {"レベルクリア", HanVariant::Japanese},
      {"레벨 완료", HanVariant::Korean},
      {"Уровень пройден", HanVariant::Auto},
      {"ผ่านด่านแล้ว", HanVariant::Auto},
      {"关卡完成", HanVariant::SimplifiedChinese},
      {"關卡完成", HanVariant::TraditionalChinese},
      {"Hoàn thành màn chơi", HanVariant::Auto},
  };
  std::vector<Sample> texts;
  for (int i = 0; i < 40; ++i) {
    const Sample& base = bases[i % 10];
    texts.push_back({base.text + " " + std::to_string(i + 1), base.han});
  }
  return texts;
}

void DrawAll(TextRenderer& renderer, const std::vector<Sample>& texts) {
  TextStyle style;
  style.pixelSize = 28;
  for (const Sample& sample : texts) {
    // The style object is shared by the whole pass, so the variant is set again for each sample;
    // otherwise a text would be drawn with the variant of the one before it.
    style.han = sample.han;
    benchmark::DoNotOptimize(renderer.Render(sample.text, style, TextBox{240, 60}));
  }
}

void BM_RasteriseFortyTexts(benchmark::State& state) {
  TextRendererSettings settings;
  settings.cacheEntries = 0;  // every draw rasterises
  TextRenderer renderer(settings);
  const std::vector<Sample> texts = FortyTexts();
  DrawAll(renderer, texts);  // fonts opened outside the timing
  for (auto _ : state) DrawAll(renderer, texts);
  // Counts texts rather than passes, so 5 iterations report 200 items and the rate reads as texts
  // per second.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_RasteriseFortyTexts)->Unit(benchmark::kMillisecond);

void BM_CachedFortyTexts(benchmark::State& state) {
  TextRenderer renderer;
  const std::vector<Sample> texts = FortyTexts();
  // This untimed pass renders each text once, leaving the timed loop to repeat identical requests.
  DrawAll(renderer, texts);
  for (auto _ : state) DrawAll(renderer, texts);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_CachedFortyTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
