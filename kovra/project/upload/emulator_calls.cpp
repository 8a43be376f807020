#include "kovra/project/upload/emulator_calls.h"

#include "simgate/emulator_commands.h"

namespace upload {
namespace {
// The commands may throw on allocation failure; the upload treats that as the call failing.
template <class Result, class Call>
Result Guarded(Result failure, Call call) {
    try {
        return call();
    } catch (...) {
        return failure;
    }
}
}  // namespace

bool PortCalls::IsEmulatorRunning() {
    return Guarded(false, [&] { return simgate::commands::IsEmulatorRunning(ports_); });
}
void PortCalls::StartAppLauncher() {
    Guarded(0, [&] {
        simgate::commands::EmulatorStartAppLauncher(ports_);
        return 0;
    });
}
bool PortCalls::HasDatabase(const std::string& name) {
    return Guarded(false, [&] { return simgate::commands::HasDatabase(ports_, name); });
}
bool PortCalls::InstallFile(const std::string& hostPath) {
    return Guarded(false, [&] { return simgate::commands::InstallFile(ports_, hostPath); });
}
void PortCalls::LaunchApp(const std::string& name) {
    Guarded(0, [&] {
        simgate::commands::LaunchApp(ports_, name);
        return 0;
    });
}
int PortCalls::RuntimeVersion() {
    // The runtime's version is a signed 16-bit number on the handheld.
    return Guarded(0, [&] { return static_cast<int>(static_cast<short>(simgate::commands::QuillmaxRtVersion(ports_))); });
}

}  // namespace upload
