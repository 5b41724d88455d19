/*
 * Sends fake motion and button 1 events over its own X connection, whose pointer is null after a
 * failed setup, making those calls no-ops.
 */
#include "tools/window_play/x_mouse.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace window_play {

XMouse::XMouse() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) {
    error_ = "no X display (is DISPLAY set?)";
    return;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    error_ = "the X server has no XTest extension";
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

XMouse::~XMouse() {
  if (display_) XCloseDisplay(display_);
}

void XMouse::MoveTo(int x, int y) {
  if (!display_) return;
  // Screen -1 means the pointer's current screen; CurrentTime is 0, so no delay is added.
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XFlush(display_);
}

void XMouse::Press() {
  if (!display_) return;
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XFlush(display_);
}

void XMouse::Release() {
  if (!display_) return;
  // Ends the hold begun by Press; moves sent in between act as a drag.
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
}

}  // namespace window_play
