// The RPC body of a remote trap call and the trap call itself.
#include <algorithm>
#include <limits>

#include "simgate/byte_order.h"
#include "simgate/emulator_link.h"
#include "simgate/serial_link_packet.h"

namespace simgate {
namespace {

constexpr std::uint8_t kRpcRequestCommand = 0x0A;
constexpr std::size_t kSlotHeaderSize = 2;

constexpr std::size_t RoundUpToEven(std::size_t n) { return n + (n & 1); }

// The size byte of a slot: the value's width, or for a text its length with the NUL, rounded
// up to even so that the next slot starts on a word boundary.
std::size_t SlotDataSize(const RpcParam& param) {
  switch (param.TypeCode()) {
    case 'b': return 1;
    case 'w': return 2;
    case 'd': return 4;
    default: return RoundUpToEven(std::get<std::string_view>(param.value).size() + 1);
  }
}

bool FitsSizeByte(const RpcParam& param) {
  const auto* text = std::get_if<std::string_view>(&param.value);
  return text == nullptr || text->size() <= EmulatorLink::kMaxTextLength;
}

void CopyBack(const RpcParam& param, const std::uint8_t* data) {
  if (auto* byte = std::get_if<std::uint8_t*>(&param.value))
    **byte = static_cast<std::uint8_t>(LoadBigEndian16(data));  // sent as a word: 0, value
  else if (auto* word = std::get_if<std::uint16_t*>(&param.value))
    **word = LoadBigEndian16(data);
  else if (auto* dword = std::get_if<std::uint32_t*>(&param.value))
    **dword = LoadBigEndian32(data);
}

}  // namespace

std::size_t EmulatorLink::ParamSlotSize(const RpcParam& param) {
  return kSlotHeaderSize + RoundUpToEven(SlotDataSize(param));
}

void EmulatorLink::EncodeParam(std::span<std::uint8_t> slot, const RpcParam& param) {
  slot[0] = param.byReference ? 1 : 0;
  slot[1] = static_cast<std::uint8_t>(SlotDataSize(param));
  std::uint8_t* data = &slot[kSlotHeaderSize];
  if (auto* byte = std::get_if<std::uint8_t*>(&param.value))
    StoreBigEndian16(data, **byte);
  else if (auto* word = std::get_if<std::uint16_t*>(&param.value))
    StoreBigEndian16(data, **word);
  else if (auto* dword = std::get_if<std::uint32_t*>(&param.value))
    StoreBigEndian32(data, **dword);
  else
    std::ranges::copy(std::get<std::string_view>(param.value), data);  // NUL and pad stay 0
}

std::optional<std::vector<std::uint8_t>> EmulatorLink::BuildRpcBody(
    std::uint16_t trapNumber, std::span<const RpcParam> params) {
  // A text that does not fit the size byte is refused rather than cut, so that no trap runs
  // on a name other than the one asked for.
  if (!std::ranges::all_of(params, FitsSizeByte))
    return std::nullopt;
  std::size_t length = kRpcHeaderSize;
  for (const RpcParam& param : params)
    length += ParamSlotSize(param);
  if (length > std::numeric_limits<std::uint16_t>::max())
    return std::nullopt;

  std::vector<std::uint8_t> body(length, 0);
  body[0] = kRpcRequestCommand;
  StoreBigEndian16(&body[2], trapNumber);
  StoreBigEndian16(&body[12], static_cast<std::uint16_t>(params.size()));
  std::size_t offset = kRpcHeaderSize;
  // The emulator expects the last parameter first.
  for (auto it = params.rbegin(); it != params.rend(); ++it) {
    const std::size_t size = ParamSlotSize(*it);
    EncodeParam(std::span(body).subspan(offset, size), *it);
    offset += size;
  }
  return body;
}

bool EmulatorLink::ApplyRpcReply(std::span<const std::uint8_t> reply,
                                 std::span<const RpcParam> params, std::uint32_t* d0,
                                 std::uint32_t* a0) {
  if (reply.size() < kRpcHeaderSize)
    return false;

  // Walk the slots in step with the parameters as they were sent (last first), by the length
  // each slot really takes, and check every one before anything is written.
  struct Copy {
    const RpcParam* param;
    std::size_t dataOffset;
  };
  std::vector<Copy> copies;
  std::size_t offset = kRpcHeaderSize;
  for (auto it = params.rbegin(); it != params.rend(); ++it) {
    if (reply.size() - offset < kSlotHeaderSize)
      return false;
    const std::size_t size = reply[offset + 1];
    const std::size_t slotLength = kSlotHeaderSize + RoundUpToEven(size);
    if (reply.size() - offset < slotLength)
      return false;
    if (it->byReference && it->TypeCode() != 's') {
      // A value of another size than the one sent would not fit the caller's variable.
      if (size != SlotDataSize(*it))
        return false;
      copies.push_back({&*it, offset + kSlotHeaderSize});
    }
    offset += slotLength;
  }

  if (d0)
    *d0 = LoadBigEndian32(&reply[4]);
  if (a0)
    *a0 = LoadBigEndian32(&reply[8]);
  for (const Copy& copy : copies)
    CopyBack(*copy.param, &reply[copy.dataOffset]);
  return true;
}

bool EmulatorLink::CallTrap(std::uint16_t trapNumber, std::span<const RpcParam> params,
                            std::uint32_t* d0, std::uint32_t* a0) {
  if (!IsOpen())
    return false;
  const auto body = BuildRpcBody(trapNumber, params);
  if (!body)
    return false;
  if (!SendPacket(LinkSocket(), LinkSocket(), kSerialLinkSystemPacket, *body))
    return false;
  const auto reply = ReceivePacket();
  return reply && ApplyRpcReply(*reply, params, d0, a0);
}

}  // namespace simgate
