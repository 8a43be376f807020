#pragma once
// The emulator's reading of serial-link packets and of the RPC bodies they carry.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fake_emulator {

inline constexpr std::size_t kHeaderSize = 10;
inline constexpr std::size_t kCrcSize = 2;
inline constexpr std::size_t kRpcHeaderSize = 14;

std::uint16_t LoadWord(const std::uint8_t* from);
std::uint32_t LoadDoubleWord(const std::uint8_t* from);
void StoreWord(std::uint8_t* to, std::uint16_t value);
void StoreDoubleWord(std::uint8_t* to, std::uint32_t value);

// CRC-16/XMODEM, computed bit by bit.
std::uint16_t Crc16Xmodem(std::span<const std::uint8_t> bytes);

struct PacketHeader {
  std::uint8_t destinationSocket = 0;
  std::uint8_t sourceSocket = 0;
  std::uint8_t packetType = 0;
  std::uint16_t bodySize = 0;
  std::uint8_t transactionId = 0;
};

PacketHeader ParseHeader(std::span<const std::uint8_t, kHeaderSize> header);
// The three signature bytes that start every packet.
bool SignatureValid(std::span<const std::uint8_t, kHeaderSize> header);
// Signature and checksum of a received header.
bool HeaderValid(std::span<const std::uint8_t, kHeaderSize> header);
// Header, body and CRC of a whole received packet.
bool PacketValid(std::span<const std::uint8_t> packet);
std::vector<std::uint8_t> FramePacket(const PacketHeader& header,
                                      std::span<const std::uint8_t> body);

struct RpcSlot {
  bool byReference = false;
  std::uint8_t size = 0;
  std::vector<std::uint8_t> data;  // size bytes, padded to even
};

// An RPC body; the slots stay in wire order, the call's last parameter first.
struct RpcCall {
  std::uint8_t command = 0;
  std::uint16_t trap = 0;
  std::uint32_t d0 = 0;
  std::uint32_t a0 = 0;
  std::vector<RpcSlot> slots;

  // Parameter i in the trap's own order.
  RpcSlot& Param(std::size_t i) { return slots[slots.size() - 1 - i]; }
  // 0 when the slot is too small for the value.
  std::uint16_t WordParam(std::size_t i);
  std::uint32_t DoubleWordParam(std::size_t i);
  std::string TextParam(std::size_t i);
};

// Nothing when the body is shorter than its header says or a slot runs past its end.
std::optional<RpcCall> ParseRpcBody(std::span<const std::uint8_t> body);
// The reply body: the reply command, the call's registers and its slots as they now are.
std::vector<std::uint8_t> EncodeRpcReply(const RpcCall& call);

std::string HexBytes(std::span<const std::uint8_t> bytes);

}  // namespace fake_emulator
