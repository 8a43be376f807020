/*
 * Lays out a packet in wire order, multi-byte fields big-endian, and reads the body size back from
 * a received header.
 */
#include "simgate/serial_link_packet.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "simgate/byte_order.h"
#include "simgate/serial_link_crc.h"

namespace simgate {

std::vector<std::uint8_t> BuildSerialLinkPacket(const SerialLinkHeader& header,
                                                std::span<const std::uint8_t> body) {
  // The header's size field has 16 bits, so a longer body would be announced with a wrong length.
  if (body.size() > 0xFFFF)
    throw std::length_error("serial-link body too large");
  std::vector<std::uint8_t> packet(kSerialLinkHeaderSize + body.size() + kSerialLinkCrcSize);
  packet[0] = 0xBE;
  packet[1] = 0xEF;
  packet[2] = 0xED;
  packet[3] = header.destinationSocket;
  packet[4] = header.sourceSocket;
  packet[5] = header.packetType;
  StoreBigEndian16(&packet[6], static_cast<std::uint16_t>(body.size()));
  packet[8] = header.transactionId;
  // Low byte of the sum of bytes 0 to 8; the three fixed bytes alone give 0x29A, so 0x9A.
  packet[9] = static_cast<std::uint8_t>(std::accumulate(packet.begin(), packet.begin() + 9, 0u));
  std::ranges::copy(body, packet.begin() + kSerialLinkHeaderSize);
  const std::size_t crcOffset = kSerialLinkHeaderSize + body.size();
  // Must come last, because the CRC also covers the header sum.
  StoreBigEndian16(&packet[crcOffset], SerialLinkCrc16(std::span(packet).first(crcOffset)));
  return packet;
}

std::uint16_t SerialLinkBodySize(std::span<const std::uint8_t, kSerialLinkHeaderSize> header) {
  return LoadBigEndian16(&header[6]);
}

}  // namespace simgate
