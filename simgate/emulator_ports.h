#pragma once
#include <atomic>
#include <cstdint>

namespace simgate {

// The two loopback ports tried in turn. A link made on the first port uses serial-link socket
// 1, one made on the second socket 14. The exported functions always use 2000 and 6415;
// tests give the link ports of their own.
struct EmulatorPorts {
  std::uint16_t first = 2000;
  std::uint16_t second = 6415;
  // Set by a caller that must be able to end a call at once (the upload when the program
  // closes): once it reads true, every wait of the link ends and the call fails. Not owned.
  const std::atomic<bool>* abandon = nullptr;
};

}  // namespace simgate
