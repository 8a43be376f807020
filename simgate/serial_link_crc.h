#pragma once
#include <cstdint>
#include <span>

namespace simgate {

// CRC-16/XMODEM (polynomial 0x1021, initial value 0, no reflection, no final XOR), the
// checksum that closes every serial-link packet.
std::uint16_t SerialLinkCrc16(std::span<const std::uint8_t> bytes);

}  // namespace simgate
