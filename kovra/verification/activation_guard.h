// Remembers that Kovra lost activation during a run, so that the runner stops after the test in
// which it happened instead of typing into another program.
#pragma once

namespace verification {

bool ActivationLost();
void MarkActivationLost();
void ResetActivationLost();

}  // namespace verification
