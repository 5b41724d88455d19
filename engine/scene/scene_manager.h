#pragma once
// Scenes are builder functions registered under a key (the scene's asset key). Loading
// one in single mode destroys every root not marked to survive, then builds the new one.

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct SceneLoadOperation {
  float progress = 0;     // 0 .. 0.9 while loading, 1 once active
  bool isDone = false;    // true once the new scene is built and active
  bool failed = false;    // unknown key
  int priority = 0;
  std::string sceneName;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void RegisterScene(const std::string& key, Builder builder);
  static bool HasScene(const std::string& key);

  // Loads at once. Returns false (and logs) when the key is unknown.
  static bool LoadScene(const std::string& key);
  // Loads over a few frames, reporting progress; activates when loading is complete.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& key, int priority = 0);

  static const std::string& ActiveSceneName();
  // Frames an asynchronous load takes before it activates (tests may shorten it).
  static void SetAsyncLoadFrames(int frames);
  static void ClearRegistry();
};

}  // namespace engine
