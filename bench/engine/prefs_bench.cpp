#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/preference_store.h"

namespace {

// One end-of-frame flush of a store the size of a played-in save: 200 keys, a mix of
// ints, floats and JSON-sized strings. Includes both fsyncs, so it measures the disk.
void BM_FlushTwoHundredKeys(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-prefs-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  const std::filesystem::path dir = pattern;
  engine::PreferenceStore store;
  store.Open(dir);
  for (int i = 0; i < 200; ++i) {
    const std::string key = "Key" + std::to_string(i);
    switch (i % 3) {
      case 0: store.SetInt(key, i * 37); break;
      case 1: store.SetFloat(key, static_cast<float>(i) / 7.0f); break;
      default: store.SetString(key, R"({"id":)" + std::to_string(i) + R"(,"progress":[1,2,3],"done":false})");
    }
  }
  int coin = 0;
  for (auto _ : state) {
    store.SetInt("Coin", ++coin);  // one change per frame, as in play
    if (!store.FlushIfDirty()) {
      state.SkipWithError("flush failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
  store.Close();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_FlushTwoHundredKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
