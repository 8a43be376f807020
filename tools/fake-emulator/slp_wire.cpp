/*
 * Turns bytes into packets and remote calls, and back again. A packet is a header with signature,
 * body size and checksum, then the body, then a CRC; the body of a call is a fixed part followed
 * by slots. A request passes through ParseHeader and ParseRpcBody, and the changed call returns
 * through EncodeRpcReply and FramePacket. Multi-byte values are big-endian whatever the host, and
 * no state is kept between calls.
 */
#include "tools/fake-emulator/slp_wire.h"

#include <algorithm>
#include <cstdio>

namespace fake_emulator {
namespace {

constexpr std::uint8_t kSignature[] = {0xBE, 0xEF, 0xED};
constexpr std::uint8_t kRpcReplyCommand = 0x8A;

// Adds bytes 0 to 8 and keeps the low 8 bits, so a sum of 0x2A7 gives 0xA7. Byte 9 carries the
// result and is not part of the sum.
std::uint8_t HeaderChecksum(std::span<const std::uint8_t> header) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < 9; ++i)
    sum += header[i];
  return static_cast<std::uint8_t>(sum);
}

}  // namespace

std::uint16_t LoadWord(const std::uint8_t* from) {
  return static_cast<std::uint16_t>(from[0] << 8 | from[1]);
}

std::uint32_t LoadDoubleWord(const std::uint8_t* from) {
  return std::uint32_t{LoadWord(from)} << 16 | LoadWord(from + 2);
}

void StoreWord(std::uint8_t* to, std::uint16_t value) {
  to[0] = static_cast<std::uint8_t>(value >> 8);
  to[1] = static_cast<std::uint8_t>(value);
}

void StoreDoubleWord(std::uint8_t* to, std::uint32_t value) {
  StoreWord(to, static_cast<std::uint16_t>(value >> 16));
  StoreWord(to + 2, static_cast<std::uint16_t>(value));
}

// Each byte enters the high half, then every set top bit shifted out XORs in 0x1021. The single
// byte 0x01 gives 0x1021, and an empty span gives 0.
std::uint16_t Crc16Xmodem(std::span<const std::uint8_t> bytes) {
  std::uint16_t crc = 0;
  for (std::uint8_t byte : bytes) {
    crc ^= static_cast<std::uint16_t>(byte << 8);
    for (int bit = 0; bit < 8; ++bit)
      crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
  }
  return crc;
}

PacketHeader ParseHeader(std::span<const std::uint8_t, kHeaderSize> header) {
  return {header[3], header[4], header[5], LoadWord(&header[6]), header[8]};
}

// Looks at the first three bytes only, so it also holds for a packet with a wrong checksum, which
// the server may still answer.
bool SignatureValid(std::span<const std::uint8_t, kHeaderSize> header) {
  return std::equal(std::begin(kSignature), std::end(kSignature), header.begin());
}

bool HeaderValid(std::span<const std::uint8_t, kHeaderSize> header) {
  return SignatureValid(header) && header[9] == HeaderChecksum(header);
}

bool PacketValid(std::span<const std::uint8_t> packet) {
  if (packet.size() < kHeaderSize + kCrcSize)
    return false;
  const auto header = packet.first<kHeaderSize>();
  const std::size_t crcOffset = kHeaderSize + ParseHeader(header).bodySize;
  // The length is compared before the CRC is read, which keeps the index inside the span when the
  // header claims a longer body.
  return HeaderValid(header) && packet.size() == crcOffset + kCrcSize &&
         LoadWord(&packet[crcOffset]) == Crc16Xmodem(packet.first(crcOffset));
}

std::vector<std::uint8_t> FramePacket(const PacketHeader& header,
                                      std::span<const std::uint8_t> body) {
  std::vector<std::uint8_t> packet(kHeaderSize + body.size() + kCrcSize);
  std::ranges::copy(kSignature, packet.begin());
  packet[3] = header.destinationSocket;
  packet[4] = header.sourceSocket;
  packet[5] = header.packetType;
  // The size comes from body, and header.bodySize is not read. The field has 16 bits, so body must
  // not exceed 65535 bytes.
  StoreWord(&packet[6], static_cast<std::uint16_t>(body.size()));
  packet[8] = header.transactionId;
  // Must follow the header fields above, since the checksum covers them; the CRC comes last
  // because it covers the header and the body.
  packet[9] = HeaderChecksum(packet);
  std::ranges::copy(body, packet.begin() + kHeaderSize);
  const std::size_t crcOffset = kHeaderSize + body.size();
  StoreWord(&packet[crcOffset], Crc16Xmodem(std::span(packet).first(crcOffset)));
  return packet;
}

std::uint16_t RpcCall::WordParam(std::size_t i) {
  const RpcSlot& slot = Param(i);
  // A slot too short for the value reads as 0, which the caller cannot tell from a real 0.
  return slot.data.size() >= 2 ? LoadWord(slot.data.data()) : 0;
}

std::uint32_t RpcCall::DoubleWordParam(std::size_t i) {
  const RpcSlot& slot = Param(i);
  return slot.data.size() >= 4 ? LoadDoubleWord(slot.data.data()) : 0;
}

std::string RpcCall::TextParam(std::size_t i) {
  const RpcSlot& slot = Param(i);
  // Without a NUL the text is the whole slot.
  const auto end = std::find(slot.data.begin(), slot.data.end(), 0);
  return std::string(slot.data.begin(), end);
}

std::optional<RpcCall> ParseRpcBody(std::span<const std::uint8_t> body) {
  if (body.size() < kRpcHeaderSize)
    return std::nullopt;
  RpcCall call;
  call.command = body[0];
  call.trap = LoadWord(&body[2]);
  call.d0 = LoadDoubleWord(&body[4]);
  call.a0 = LoadDoubleWord(&body[8]);
  const std::uint16_t count = LoadWord(&body[12]);
  std::size_t offset = kRpcHeaderSize;
  for (std::uint16_t i = 0; i < count; ++i) {
    if (body.size() - offset < 2)
      return std::nullopt;
    RpcSlot slot{body[offset] != 0, body[offset + 1], {}};
    // Slot data takes an even number of bytes: size 5 occupies 6, size 4 occupies 4. The pad byte
    // stays in slot.data, so EncodeRpcReply writes it back without any padding of its own.
    const std::size_t padded = slot.size + (slot.size & 1u);
    // At least 2 bytes were found left above, so this subtraction cannot wrap.
    if (body.size() - offset - 2 < padded)
      return std::nullopt;
    slot.data.assign(body.begin() + offset + 2, body.begin() + offset + 2 + padded);
    call.slots.push_back(std::move(slot));
    offset += 2 + padded;
  }
  return call;
}

std::vector<std::uint8_t> EncodeRpcReply(const RpcCall& call) {
  std::vector<std::uint8_t> body(kRpcHeaderSize, 0);
  body[0] = kRpcReplyCommand;
  StoreWord(&body[2], call.trap);
  StoreDoubleWord(&body[4], call.d0);
  StoreDoubleWord(&body[8], call.a0);
  StoreWord(&body[12], static_cast<std::uint16_t>(call.slots.size()));
  for (const RpcSlot& slot : call.slots) {
    body.push_back(slot.byReference ? 1 : 0);
    // The size is written from its own field and not from the data's length, so the two may
    // differ, as LyingSlotSizes needs.
    body.push_back(slot.size);
    body.insert(body.end(), slot.data.begin(), slot.data.end());
  }
  return body;
}

std::string HexBytes(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    // Room for a space, two digits and the NUL; the first byte goes without the space.
    char hex[4];
    std::snprintf(hex, sizeof hex, text.empty() ? "%02x" : " %02x", byte);
    text += hex;
  }
  return text;
}

}  // namespace fake_emulator
