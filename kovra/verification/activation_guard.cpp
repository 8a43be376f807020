/*
 * Holds one flag for the whole process, set until it is explicitly reset.
 */
#include "kovra/verification/activation_guard.h"

namespace verification {
namespace {
bool lost = false;
}

bool ActivationLost() { return lost; }
void MarkActivationLost() { lost = true; }
void ResetActivationLost() { lost = false; }

}  // namespace verification
