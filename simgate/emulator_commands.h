#pragma once
// What the exported functions do, on a pair of ports of the caller's choice. Each command
// opens its own connection and closes it before it returns. Allocation failures may throw;
// the exported functions catch them.
#include <cstdint>
#include <string_view>

#include "simgate/emulator_ports.h"

namespace simgate::commands {

bool IsEmulatorRunning(const EmulatorPorts& ports);
void EmulatorReset(const EmulatorPorts& ports);
void EmulatorStartAppLauncher(const EmulatorPorts& ports);
bool HasDatabase(const EmulatorPorts& ports, std::string_view databaseName);
bool InstallFile(const EmulatorPorts& ports, std::string_view hostPath);
void LaunchApp(const EmulatorPorts& ports, std::string_view databaseName);
std::uint16_t QuillmaxRtVersion(const EmulatorPorts& ports);

// Name of the runtime database whose version QuillmaxRtVersion reads.
inline constexpr std::string_view kRuntimeDatabaseName = "QuillmaxRT";

}  // namespace simgate::commands
