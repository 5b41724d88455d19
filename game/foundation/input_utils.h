#pragma once
// Whether the pointer is over the interface, so world pieces can ignore touches that land
// on panels.

namespace Tolvane::Utility {

class InputUtils {
 public:
  // True when a raycast target of the UI lies under the current pointer position.
  static bool IsPointerOverUIObject();
};

}  // namespace Tolvane::Utility
