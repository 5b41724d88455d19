#pragma once
// The system pointer of the X display, moved and pressed through the XTest extension:
// the X server turns these into the same events a physical mouse makes.

#include <string>

typedef struct _XDisplay Display;

namespace window_play {

class XMouse {
 public:
  XMouse();
  ~XMouse();
  XMouse(const XMouse&) = delete;
  XMouse& operator=(const XMouse&) = delete;

  // False (see Error) without a display or without the extension.
  bool IsOpen() const { return display_ != nullptr; }
  const std::string& Error() const { return error_; }

  // Screen coordinates of the root window, origin top-left.
  void MoveTo(int x, int y);
  void Press();
  void Release();

 private:
  Display* display_ = nullptr;
  std::string error_;
};

}  // namespace window_play
