#pragma once
// The emulator-control library: each function opens its own connection to a Palm OS Emulator
// on 127.0.0.1 (port 2000, or else 6415), makes its trap calls and closes the connection
// before it returns. No function keeps state, starts a thread or throws.

#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

#define SIMGATE_API __attribute__((visibility("default")))

// True when an emulator accepts a connection.
SIMGATE_API bool IsEmulatorRunning(void);

// Resets the emulated handheld; the reply is awaited and ignored.
SIMGATE_API void EmulatorReset(void);

// Enqueues the launch key so that the handheld shows its application launcher.
SIMGATE_API void EmulatorStartAppLauncher(void);

// True when the handheld holds a database of this name (at most 253 characters).
SIMGATE_API bool HasDatabase(const char* databaseName);

// Imports a host file (a .prc or .pdb) into the handheld; true when the emulator reports no error.
SIMGATE_API bool InstallFile(const char* hostPath);

// Switches the handheld to the application database of this name, when it exists.
SIMGATE_API void LaunchApp(const char* databaseName);

// The version of the runtime database "QuillmaxRT" on the handheld, or 0 when it cannot be read.
SIMGATE_API short QuillmaxRt_ver(void);

#ifdef __cplusplus
}
#endif
