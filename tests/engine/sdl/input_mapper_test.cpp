/*
 * Feeds hand-built SDL events to an InputMapper and checks what reaches the static Input queues
 * and what Handle returns. The builders fill in just the event fields a case needs, and the
 * fixture gives the mapper a window size and a pixel size, so expected positions can be worked out
 * by hand. Pointer, key and text input are read back through the Take calls, while resize, focus
 * and quit come back as Handle's result. The last test sends events through a whole offscreen
 * SdlApp instead.
 */
#include "engine/sdl/internal/input_mapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/input.h"
#include "engine/sdl/sdl_app.h"
#include "tests/engine/sdl/render_support.h"

namespace engine::sdl {
namespace {

// `which` tells a real mouse from the one SDL makes up for a touch, which carries
// SDL_TOUCH_MOUSEID; the default 0 counts as a real mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y running down from the top,
// not as window coordinates like the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

struct Expected {
  PointerAction action;
  Vector2 position;
};

// The leading :: is needed: inside engine::sdl a bare `testing` finds the helpers' namespace, not
// GoogleTest's. Input is static and outlives the fixture, so it is reset before and after a test
// to keep queued events from reaching the next one.
class InputMapping : public ::testing::Test {
 protected:
  InputMapping() {
    Input::Reset();
    // A 270 x 480 window on a display with two pixels per coordinate.
    mapper.SetSizes(270, 480, 540, 960);
  }
  ~InputMapping() override { Input::Reset(); }

  void ExpectPointer(const std::vector<Expected>& expected) {
    const std::vector<RawPointerEvent> got = Input::TakePointerEvents();
    // A size mismatch returns from this helper before the loop can index past the shorter list;
    // the calling test itself goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].action, expected[i].action) << i;
      EXPECT_FLOAT_EQ(got[i].position.x, expected[i].position.x) << i;
      EXPECT_FLOAT_EQ(got[i].position.y, expected[i].position.y) << i;
      EXPECT_EQ(got[i].pointerId, 0);
    }
  }

  InputMapper mapper;
};

TEST_F(InputMapping, MouseBecomesThePointerFlippedAndScaledToPixels) {
  mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  mapper.Handle(MouseMotion(100, 400));
  mapper.Handle(MouseButton(SDL_MOUSEBUTTONUP, 270, 480));
  // x doubles, and y is measured from the bottom before doubling: (10, 20) gives 10 * 2 = 20 and
  // (480 - 20) * 2 = 920. The corner (270, 480) lands on (540, 0).
  ExpectPointer({{PointerAction::Down, {20, 920}}, {PointerAction::Move, {200, 160}}, {PointerAction::Up, {540, 0}}});
  EXPECT_FALSE(mapper.PointerHeld());
}

TEST_F(InputMapping, EventsThatAreNotThePointerAreLeftOut) {
  struct Case {
    const char* what;
    SDL_Event event;
  };
  const Case cases[] = {
      {"right button", MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)},
      {"mouse made up from a touch", MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
      {"motion made up from a touch", MouseMotion(5, 5, SDL_TOUCH_MOUSEID)},
      {"release without a press", MouseButton(SDL_MOUSEBUTTONUP, 5, 5)},
      {"finger lifted that never touched", Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mapper.Handle(c.event);
    ExpectPointer({});
  }
}

TEST_F(InputMapping, FirstFingerIsThePointerAndOthersAreIgnored) {
  mapper.Handle(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  mapper.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger
  mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));  // and the mouse meanwhile
  mapper.Handle(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
  mapper.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f));
  mapper.Handle(Finger(SDL_FINGERUP, 8, 0.8f, 0.8f));
  mapper.Handle(Finger(SDL_FINGERUP, 7, 1.0f, 0.0f));
  // Fractions scale straight to pixels: finger 7 goes down at 0.25 * 540 = 135 and (1 - 0.5) * 960
  // = 480. Finger 8 and the mouse leave no trace, not even when finger 8 lifts first.
  ExpectPointer({{PointerAction::Down, {135, 480}}, {PointerAction::Move, {270, 720}}, {PointerAction::Up, {540, 960}}});
}

TEST_F(InputMapping, KeysAndTextReachTheirQueues) {
  mapper.Handle(Key(SDLK_ESCAPE));
  EXPECT_TRUE(Input::TakeBackKey());
  mapper.Handle(Key(SDLK_AC_BACK));
  EXPECT_TRUE(Input::TakeBackKey());
  mapper.Handle(Key(SDLK_ESCAPE, true));  // held down: one press only
  mapper.Handle(Key(SDLK_a));
  // Taking the back key also clears it, so false here shows that neither the repeat nor the letter
  // counted as a press.
  EXPECT_FALSE(Input::TakeBackKey());

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
  mapper.Handle(text);
  mapper.Handle(Key(SDLK_BACKSPACE));
  mapper.Handle(Key(SDLK_RETURN));
  // Backspace and Return arrive as key events, not as text; the mapper adds them to the same queue
  // as \b and \n, in the order they were pressed.
  EXPECT_EQ(Input::TakeText(), "é\b\n");
}

TEST_F(InputMapping, WindowEventsComeBackToTheApp) {
  EXPECT_TRUE(mapper.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED)).resized);
  // focus is optional so that an event with no focus news can be told from focus lost.
  EXPECT_EQ(mapper.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED)).focus, std::optional<bool>(true));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(mapper.Handle(quit).quit);

  // Losing the window mid-press keeps the press; its release still comes.
  mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  EXPECT_EQ(mapper.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST)).focus, std::optional<bool>(false));
  EXPECT_TRUE(mapper.PointerHeld());
  mapper.Handle(MouseButton(SDL_MOUSEBUTTONUP, 20, 20));
  ExpectPointer({{PointerAction::Down, {20, 940}}, {PointerAction::Up, {40, 920}}});
  EXPECT_FALSE(mapper.PointerHeld());
}

TEST(SdlAppEvents, FocusAndQuitReachTheWorld) {
  // Declared before the app so that it is destroyed after it; the folder then exists for the app's
  // whole life.
  testing::TempDir assets;
  SdlApp app(testing::OffscreenOptions(assets, 120, 200));
  ASSERT_TRUE(app.IsOpen());
  EXPECT_EQ(Screen::Width(), 120);
  EXPECT_EQ(Screen::Height(), 200);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 120, 200));

  app.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(app.GetWorld().HasFocus());
  app.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(app.GetWorld().HasFocus());

  app.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 50));
  const std::vector<RawPointerEvent> events = Input::TakePointerEvents();
  ASSERT_EQ(events.size(), 1u);
  // Window coordinates and pixels match here, so just the flip shows: 200 - 50 = 150.
  EXPECT_EQ(events[0].position, Vector2(30, 150));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  app.HandleEvent(quit);
  EXPECT_TRUE(app.GetRuntime().ShouldQuit());
  // The quit request is already set, so Run must come back before its first frame.
  EXPECT_TRUE(app.Run()) << "returns at once";
  EXPECT_EQ(app.GetRuntime().FramesRun(), 0);
}

}  // namespace
}  // namespace engine::sdl
