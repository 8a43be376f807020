// The upload itself: runtime, math library and the built application into the emulator, and
// the launch, with one progress line per step on the given stream.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>

#include "kovra/project/upload/upload_job.h"

namespace upload {

class EmulatorCalls;

// The longest host path the emulator link can carry.
inline constexpr std::size_t kMaxHostPath = 253;

// Waits the given time unless the upload is being stopped; false when it was stopped. A pause of
// no time asks only whether the upload may go on.
using Pause = std::function<bool(std::chrono::milliseconds)>;

void UploadFiles(const UploadJob& job, EmulatorCalls& calls, std::ostream& out, const Pause& pause);

}  // namespace upload
