/*
 * Fakes pointer motion, button 1 and the Escape key over its own X connection; if the constructor
 * fails, display_ stays null and the event methods do nothing.
 */
#include "tools/window_play/x_input.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

namespace window_play {

XInput::XInput() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) {
    error_ = "no X display (is DISPLAY set?)";
    return;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    error_ = "the X server has no XTest extension";
    XCloseDisplay(display_);
    // Null here keeps the destructor from closing the connection a second time.
    display_ = nullptr;
  }
}

XInput::~XInput() {
  if (display_) XCloseDisplay(display_);
}

void XInput::MoveTo(int x, int y) {
  if (!display_) return;
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  // Xlib buffers requests, so without the flush the move could wait unsent.
  XFlush(display_);
}

void XInput::Press() {
  if (!display_) return;
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XFlush(display_);
}

void XInput::Release() {
  if (!display_) return;
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
}

}  // namespace window_play

namespace window_play {

void XInput::TapEscape() {
  if (!display_) return;
  // Keycodes depend on the server's keyboard mapping, so the keysym is looked up at each tap.
  const KeyCode key = XKeysymToKeycode(display_, XK_Escape);
  XTestFakeKeyEvent(display_, key, True, CurrentTime);
  XTestFakeKeyEvent(display_, key, False, CurrentTime);
  XFlush(display_);
}

}  // namespace window_play
