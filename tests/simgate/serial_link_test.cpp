/*
 * Pins the packet format to known bytes: the CRC against check values, then two whole packets,
 * each taken from BuildRpcBody through BuildSerialLinkPacket, and last the size and CRC fields of
 * a long body.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "simgate/emulator_link.h"
#include "simgate/palm_traps.h"
#include "simgate/serial_link_crc.h"
#include "simgate/serial_link_packet.h"
#include "tests/simgate/test_support.h"

namespace simgate {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(SerialLinkCrc16, MatchesXmodemCheckValues) {
  const struct {
    std::string_view input;
    std::uint16_t crc;
  } cases[] = {{"123456789", 0x31C3}, {"", 0x0000}, {"A", 0x58E5}};
  for (const auto& c : cases)
    EXPECT_EQ(SerialLinkCrc16(Bytes(c.input)), c.crc) << '"' << c.input << '"';
}

TEST(SerialLinkPacket, SysResetOnFirstPortIsExact) {
  const auto body = EmulatorLink::BuildRpcBody(trap::kSysReset, {});
  ASSERT_TRUE(body);
  // The four values go to header bytes 3, 4, 5 and 8; size, checksum and CRC are worked out from
  // them and the body.
  EXPECT_EQ(BuildSerialLinkPacket({1, 1, 0, 1}, *body), simgate_test::kSysResetPacket);
}

TEST(SerialLinkPacket, FindDatabaseOnSecondPortIsExact) {
  std::uint16_t card = 0;
  const std::array params{RpcParam::Word(card), RpcParam::Text("MathLib")};
  const auto body = EmulatorLink::BuildRpcBody(trap::kDmFindDatabase, params);
  ASSERT_TRUE(body);
  EXPECT_EQ(BuildSerialLinkPacket({14, 14, 0, 1}, *body), simgate_test::kFindMathLibPacket);
}

TEST(SerialLinkPacket, HeaderAnnouncesBodySize) {
  // 300 is 0x012C, so both size bytes are in use. The packet is 10 + 300 + 2 = 312 bytes, and the
  // CRC covers the 310 before it, header included.
  const std::vector<std::uint8_t> body(300, 0x55);
  const auto packet = BuildSerialLinkPacket({1, 1, 0, 7}, body);
  ASSERT_EQ(packet.size(), 312u);
  EXPECT_EQ(SerialLinkBodySize(std::span(packet).first<kSerialLinkHeaderSize>()), 300);
  EXPECT_EQ(SerialLinkCrc16(std::span(packet).first(310)), packet[310] << 8 | packet[311]);
}

}  // namespace
}  // namespace simgate
