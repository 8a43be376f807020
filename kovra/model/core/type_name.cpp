#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "kovra/model/core/factory.h"

namespace ui {

std::string TypeName(const Unknown* object) {
    if (!object) return "NULL";
    const std::type_info& type = typeid(*object);
    if (auto name = Registry().ClassNameOf(type)) return "class " + *name;
    // Classes no factory knows (a test's own kinds) still get their qualified name.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status != 0 || !demangled) return "!Attention Please!";
    return std::string("class ") + demangled.get();
}

}  // namespace ui
