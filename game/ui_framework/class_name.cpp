/*
 * Turns a type's mangled name into its bare class name.
 */
#include "game/ui_framework/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Fennix::UI {

std::string ClassNameOf(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
  // Cut the namespaces (and enclosing classes), but not inside template arguments.
  const size_t open = name.find('<');
  // Searching backwards from the first '<' turns A::Box<B::C> into Box<B::C>, not C>.
  const size_t scope = name.rfind("::", open == std::string::npos ? std::string::npos : open);
  if (scope != std::string::npos) name.erase(0, scope + 2);
  return name;
}

}  // namespace Fennix::UI
