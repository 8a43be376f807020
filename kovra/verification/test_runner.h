// Runs the built-in verification suite: every fixture registered in CppUnit's default registry,
// reported in compiler style on the standard output stream (which the Build pane shows) and on
// the process's own output.
#pragma once

#include <string>

namespace verification {

// Runs every registered test once, on the user-interface thread; 0 as the command expects.
// A second call while the suite runs returns at once without running anything. Unattended, a
// message box is not shown: it fails the running test with its text.
int RunAllTests(bool unattended = false);

// Whether the last completed run passed every test; false before the first run.
bool LastRunPassed();

// Whether a run is going on now.
bool IsRunning();

// The folder the fixtures create their projects in; empty takes the default (the per-user data
// folder followed by "quillmax_unittests"). Never a person's own projects.
void SetFixtureFolder(const std::string& folder);
std::string FixtureFolder();

}  // namespace verification
