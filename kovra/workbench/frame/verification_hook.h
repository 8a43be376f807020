// Where the verification suite plugs into the frame: it sits above the workbench, so the
// program registers its runner, which "CMD_RUNUNITTESTS" then calls on the UI thread.
#pragma once

#include <functional>

namespace workbench {

class CMainFrame;

using VerificationRun = std::function<void(CMainFrame& frame)>;
void SetVerificationRunner(VerificationRun run);
const VerificationRun& VerificationRunner();

}  // namespace workbench
