#pragma once
// Framing of one Palm OS Serial Link Protocol packet: a 10-byte header, the body and a
// CRC-16 over both.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace simgate {

inline constexpr std::size_t kSerialLinkHeaderSize = 10;
inline constexpr std::size_t kSerialLinkCrcSize = 2;
inline constexpr std::uint8_t kSerialLinkSystemPacket = 0;

struct SerialLinkHeader {
  std::uint8_t destinationSocket = 0;
  std::uint8_t sourceSocket = 0;
  std::uint8_t packetType = kSerialLinkSystemPacket;
  std::uint8_t transactionId = 0;
};

// The whole packet as it goes on the wire; the body size comes from the body, which must not
// exceed 65535 bytes.
std::vector<std::uint8_t> BuildSerialLinkPacket(const SerialLinkHeader& header,
                                                std::span<const std::uint8_t> body);

// The body size that a received header announces.
std::uint16_t SerialLinkBodySize(std::span<const std::uint8_t, kSerialLinkHeaderSize> header);

}  // namespace simgate
