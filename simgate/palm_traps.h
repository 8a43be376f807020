#pragma once
// The Palm OS system traps that simgate calls inside the emulated handheld.
#include <cstdint>

namespace simgate::trap {

inline constexpr std::uint16_t kDmFindDatabase = 0xA045;
inline constexpr std::uint16_t kDmDatabaseInfo = 0xA046;
inline constexpr std::uint16_t kSysReset = 0xA08C;
inline constexpr std::uint16_t kSysUIAppSwitch = 0xA0A7;
inline constexpr std::uint16_t kEvtEnqueueKey = 0xA12D;
inline constexpr std::uint16_t kHostControl = 0xA344;

// HostControl selector that imports a host file into the handheld.
inline constexpr std::uint16_t kHostImportFileSelector = 0x0500;

// EvtEnqueueKey arguments that open the application launcher: the launch virtual character
// and key code, with the command-key modifier.
inline constexpr std::uint16_t kLaunchCharacter = 0x0108;
inline constexpr std::uint16_t kCommandKeyMask = 0x0008;

}  // namespace simgate::trap
