#pragma once
#include <cstdint>

namespace simgate {

// The two loopback ports tried in turn. A link made on the first port uses serial-link socket
// 1, one made on the second socket 14. The exported functions always use 2000 and 6415;
// tests give the link ports of their own.
struct EmulatorPorts {
  std::uint16_t first = 2000;
  std::uint16_t second = 6415;
};

}  // namespace simgate
