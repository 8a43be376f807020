/*
 * Keeps the installed host in an atomic pointer and falls back to a default host while it is null.
 */
#include "kovra/model/core/model_host.h"

#include <atomic>

namespace ui {
namespace {

ModelHost& DefaultHost() {
    static ModelHost host;
    return host;
}

std::atomic<ModelHost*> installed{nullptr};

}  // namespace

void SetModelHost(ModelHost* host) { installed = host; }

ModelHost& GetModelHost() {
    // Loaded once, so that the test and the dereference use the same pointer.
    ModelHost* host = installed.load();
    return host ? *host : DefaultHost();
}

}  // namespace ui
