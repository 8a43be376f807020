// Calls into the toolkit the program already runs on (GTK), found at run time, so that building
// needs no GTK headers of its own.
#pragma once

#include <dlfcn.h>

namespace controls {

// The toolkit's function of that name; null where there is none.
template <typename F>
F FindToolkitCall(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace controls
