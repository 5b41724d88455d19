#pragma once
// The unqualified class name of a type: "UIGame" for Tolvane::UI::UIPanel::UIGame. Panel
// and tab-page templates are found by it.

#include <string>
#include <typeinfo>

namespace Fennix::UI {

std::string ClassNameOf(const std::type_info& type);

template <class T>
const std::string& ClassName() {
  static const std::string name = ClassNameOf(typeid(T));
  return name;
}

}  // namespace Fennix::UI
