#pragma once
// The system pointer and keyboard of the X display, driven through the XTest extension:
// the X server turns these into the same events a physical mouse and keyboard make.

#include <string>

typedef struct _XDisplay Display;

namespace window_play {

class XInput {
 public:
  XInput();
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  // False (see Error) without a display or without the extension.
  bool IsOpen() const { return display_ != nullptr; }
  const std::string& Error() const { return error_; }

  // Screen coordinates of the root window, origin top-left.
  void MoveTo(int x, int y);
  void Press();
  void Release();
  // A press and release of the Escape key.
  void TapEscape();

 private:
  Display* display_ = nullptr;
  std::string error_;
};

}  // namespace window_play
