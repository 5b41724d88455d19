#pragma once
// Plays the UI of a headless run the way a player would, for tests: finds widgets by
// name path, and presses, drags and releases through engine::Input, stepping frames
// with the callback it is given, so every event goes through the event system like
// real input (blockers, canvas groups and masks included).
//
//   engine::UIDriver ui([&] { app.Step(); });
//   ASSERT_TRUE(ui.WaitUntilClickable("UIMain/Tabs/Home")) << ui.LastError();
//   ASSERT_TRUE(ui.Click("UIMain/Tabs/Home")) << ui.LastError();
//   EXPECT_EQ(ui.TextOf("UIMain/Coins/Count"), "120");
//
// Paths: "A/B/C" names an object B/C below the first active object called A, searched
// breadth first from the roots (so "UIMain/..." finds the panel wherever the UI
// manager put it); every step must be active. A path that starts at a root works too.
// Points are screen pixels, origin bottom-left. An event system must exist.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/math.h"

namespace engine {

class GameObject;

class UIDriver {
 public:
  using StepFn = std::function<void()>;  // runs one frame
  explicit UIDriver(StepFn step);

  GameObject* Find(std::string_view path) const;
  // Centre of the object's rectangle on screen; none for a missing or non-UI object.
  std::optional<Vector2> ScreenCenter(std::string_view path) const;
  // The topmost UI hit at its centre is the object or one of its children.
  bool IsHittable(std::string_view path) const;

  // Press and release at the object's centre, a frame each. False (see LastError) when
  // the object is missing or something else lies on top of it; nothing is pressed then.
  bool Click(std::string_view path);
  // Steps frames until the object is hittable (panels finish their animations and the
  // input lock goes), then clicks it.
  bool ClickWhenReady(std::string_view path, int maxFrames = 600);
  bool WaitUntilHittable(std::string_view path, int maxFrames = 600);
  void ClickAt(Vector2 screen);

  // One frame each.
  void Press(Vector2 screen);
  void MoveTo(Vector2 screen);
  void Release(Vector2 screen);
  // Press at `from`, `steps` moves to `to`, release there.
  void Drag(Vector2 from, Vector2 to, int steps = 5);
  // Drags from the object's centre by `delta` pixels.
  bool DragBy(std::string_view path, Vector2 delta, int steps = 5);

  void PressBackKey();
  // Text for the selected input field ('\n' ends the edit, '\b' deletes).
  void Type(std::string_view utf8);

  // The text of the object's Text (its own or its first below it) or input field;
  // empty with LastError set when there is none.
  std::string TextOf(std::string_view path) const;

  void Step(int frames = 1);
  const std::string& LastError() const { return error_; }

 private:
  bool Fail(std::string message) const;
  StepFn step_;
  mutable std::string error_;
};

}  // namespace engine
