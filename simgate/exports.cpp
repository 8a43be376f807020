// The seven functions that the library exports. Each runs its command on the emulator's own
// ports and turns every exception into the function's failure value, so that nothing
// unwinds into the caller.
#include "simgate/simgate.h"

#include <string_view>

#include "simgate/emulator_commands.h"

namespace {

constexpr simgate::EmulatorPorts kEmulatorPorts{};

template <class Result, class Command>
Result Guarded(Result failure, Command command) noexcept {
  try {
    return command();
  } catch (...) {
    return failure;
  }
}

template <class Command>
void Guarded(Command command) noexcept {
  try {
    command();
  } catch (...) {
  }
}

}  // namespace

extern "C" {

SIMGATE_API bool IsEmulatorRunning(void) {
  return Guarded(false, [] { return simgate::commands::IsEmulatorRunning(kEmulatorPorts); });
}

SIMGATE_API void EmulatorReset(void) {
  Guarded([] { simgate::commands::EmulatorReset(kEmulatorPorts); });
}

SIMGATE_API void EmulatorStartAppLauncher(void) {
  Guarded([] { simgate::commands::EmulatorStartAppLauncher(kEmulatorPorts); });
}

SIMGATE_API bool HasDatabase(const char* databaseName) {
  return Guarded(false, [=] {
    return databaseName && simgate::commands::HasDatabase(kEmulatorPorts, databaseName);
  });
}

SIMGATE_API bool InstallFile(const char* hostPath) {
  return Guarded(false, [=] {
    return hostPath && simgate::commands::InstallFile(kEmulatorPorts, hostPath);
  });
}

SIMGATE_API void LaunchApp(const char* databaseName) {
  Guarded([=] {
    if (databaseName)
      simgate::commands::LaunchApp(kEmulatorPorts, databaseName);
  });
}

SIMGATE_API short QuillmaxRt_ver(void) {
  return Guarded(short{0}, [] {
    return static_cast<short>(simgate::commands::QuillmaxRtVersion(kEmulatorPorts));
  });
}

}  // extern "C"
