/*
 * Keeps the program's one verification runner, made on first use and an empty function until one
 * is set.
 */
#include "kovra/workbench/frame/verification_hook.h"

namespace workbench {
namespace {
VerificationRun& Runner() {
    static VerificationRun run;
    return run;
}
}  // namespace

void SetVerificationRunner(VerificationRun run) { Runner() = std::move(run); }
const VerificationRun& VerificationRunner() { return Runner(); }

}  // namespace workbench
