#pragma once
// Every multi-byte field on the emulator's wire is big-endian, whatever the host's order.
#include <cstdint>

namespace simgate {

inline void StoreBigEndian16(std::uint8_t* to, std::uint16_t value) {
  to[0] = static_cast<std::uint8_t>(value >> 8);
  to[1] = static_cast<std::uint8_t>(value);
}

inline void StoreBigEndian32(std::uint8_t* to, std::uint32_t value) {
  StoreBigEndian16(to, static_cast<std::uint16_t>(value >> 16));
  StoreBigEndian16(to + 2, static_cast<std::uint16_t>(value));
}

inline std::uint16_t LoadBigEndian16(const std::uint8_t* from) {
  return static_cast<std::uint16_t>((from[0] << 8) | from[1]);
}

inline std::uint32_t LoadBigEndian32(const std::uint8_t* from) {
  return (std::uint32_t{LoadBigEndian16(from)} << 16) | LoadBigEndian16(from + 2);
}

}  // namespace simgate
