// wx's failed assertions in the shipped build: written to the program's log and to standard
// error instead of the assertion dialog, whose "Stop" would end the program under the user's
// hands.
#pragma once

#include <string>

namespace workbench {

// Installs the logging handler in place of wx's dialog.
void LogAssertionsInsteadOfAsking();

// The log line of one failed assertion.
std::string AssertionLine(const std::string& file, int line, const std::string& function, const std::string& condition,
                          const std::string& message);

}  // namespace workbench
