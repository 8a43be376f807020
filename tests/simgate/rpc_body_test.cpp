/*
 * Checks how EmulatorLink packs trap parameters into RPC slots and takes a reply apart again.
 * Encode sizes and encodes a single slot, while Reply builds a body by hand, so the decoder is
 * tested against literal bytes and not against the encoder. A slot is a by-reference flag, a size
 * byte and the data, and slots travel in reverse parameter order. By-reference variables receive
 * the reply's values, but must stay untouched when the reply doesn't fit the parameters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "simgate/emulator_link.h"

namespace simgate {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Encode(const RpcParam& param) {
  Bytes slot(EmulatorLink::ParamSlotSize(param), 0);
  EmulatorLink::EncodeParam(slot, param);
  return slot;
}

// An RPC reply body with the given D0 and A0, followed by the slots as given.
Bytes Reply(std::uint32_t d0, std::uint32_t a0, std::uint16_t count, const Bytes& slots) {
  Bytes body(EmulatorLink::kRpcHeaderSize + slots.size(), 0);
  body[0] = 0x8A;
  body[2] = 0xA0;
  body[3] = 0x46;
  for (int i = 0; i < 4; ++i) {
    // High byte first: 0x00012345 is stored as 00 01 23 45.
    body[4 + i] = static_cast<std::uint8_t>(d0 >> (24 - 8 * i));
    body[8 + i] = static_cast<std::uint8_t>(a0 >> (24 - 8 * i));
  }
  body[12] = static_cast<std::uint8_t>(count >> 8);
  body[13] = static_cast<std::uint8_t>(count);
  std::ranges::copy(slots, body.begin() + EmulatorLink::kRpcHeaderSize);
  return body;
}

TEST(RpcParamSlot, EncodesEachTypeAsTheWireHasIt) {
  std::uint8_t byte = 0x7F;
  std::uint16_t word = 0x1234;
  std::uint32_t dword = 0x89ABCDEF;
  const struct {
    RpcParam param;
    Bytes slot;
  } cases[] = {
      {RpcParam::Byte(byte), {0, 1, 0x00, 0x7F}},
      {RpcParam::Word(word, true), {1, 2, 0x12, 0x34}},
      {RpcParam::DoubleWord(dword), {0, 4, 0x89, 0xAB, 0xCD, 0xEF}},
      {RpcParam::Text(""), {1, 2, 0, 0}},
      {RpcParam::Text("a"), {1, 2, 'a', 0}},
      // Odd length with the NUL: one byte of padding, size byte rounded up to even.
      {RpcParam::Text("ab"), {1, 4, 'a', 'b', 0, 0}},
      {RpcParam::Text("abc"), {1, 4, 'a', 'b', 'c', 0}},
  };
  // The cases show that a byte value takes a whole word, with the value in the low half, and that
  // a text's size byte counts the NUL and the padding: "ab" gives 2 + 1 + 1 = 4.
  for (const auto& c : cases) {
    EXPECT_EQ(Encode(c.param), c.slot) << "type " << c.param.TypeCode();
    EXPECT_EQ(EmulatorLink::ParamSlotSize(c.param), c.slot.size());
  }
}

TEST(RpcBody, RefusesATextLongerThanTheSizeByteHolds) {
  const std::string longest(EmulatorLink::kMaxTextLength, 'x');
  const auto body = EmulatorLink::BuildRpcBody(0xA045, std::array{RpcParam::Text(longest)});
  ASSERT_TRUE(body);
  // Text sizes are rounded up to even, so 254 is the largest the size byte can hold. The next,
  // 256, wouldn't fit, and the body is refused instead of cut short.
  EXPECT_EQ((*body)[EmulatorLink::kRpcHeaderSize + 1], 254);

  const std::string tooLong(EmulatorLink::kMaxTextLength + 1, 'x');
  EXPECT_FALSE(EmulatorLink::BuildRpcBody(0xA045, std::array{RpcParam::Text(tooLong)}));
}

TEST(RpcReply, StoresTheResultRegisters) {
  std::uint32_t d0 = 0, a0 = 0;
  EXPECT_TRUE(EmulatorLink::ApplyRpcReply(Reply(0x00012345, 0xDEADBEEF, 0, {}), {}, &d0, &a0));
  EXPECT_EQ(d0, 0x00012345u);
  EXPECT_EQ(a0, 0xDEADBEEFu);
}

// Trap order: a by-reference double word, then a by-value word. The wire carries the word's
// slot first, so the double word comes back in the second slot.
TEST(RpcReply, CopiesByReferenceValuesFromTheirOwnSlots) {
  std::uint32_t result = 0;
  std::uint16_t flags = 0x0102;
  const std::array params{RpcParam::DoubleWord(result, true), RpcParam::Word(flags)};
  // The first slot belongs to flags and holds 0x7777, which must not reach it; result is read from
  // the slot behind it.
  const Bytes slots = {0, 2, 0x77, 0x77, 1, 4, 0x11, 0x22, 0x33, 0x44};
  ASSERT_TRUE(EmulatorLink::ApplyRpcReply(Reply(0, 0, 2, slots), params, nullptr, nullptr));
  EXPECT_EQ(result, 0x11223344u);
  EXPECT_EQ(flags, 0x0102) << "by-value parameters are never written";
}

// A byte's slot carries a size byte of 1 but takes four bytes; the slot after it must still
// be read from its own place.
TEST(RpcReply, AByteSlotDoesNotShiftTheSlotsBehindIt) {
  std::uint16_t word = 0;
  std::uint8_t byte = 0;
  const std::array params{RpcParam::Word(word, true), RpcParam::Byte(byte, true)};
  // The byte's slot spans 2 + 2 bytes. Stepping by its size byte alone would start the next slot
  // at 0x5A.
  const Bytes slots = {1, 1, 0x00, 0x5A, 1, 2, 0xBE, 0xEF};
  ASSERT_TRUE(EmulatorLink::ApplyRpcReply(Reply(0, 0, 2, slots), params, nullptr, nullptr));
  EXPECT_EQ(byte, 0x5A);
  EXPECT_EQ(word, 0xBEEF);
}

TEST(RpcReply, TextsAreSteppedOverByTheirOwnLength) {
  std::uint16_t version = 0;
  const std::array params{RpcParam::Word(version, true), RpcParam::Text("abc")};
  // The text's slot takes 2 + 4 bytes, so the version's slot starts at offset 6.
  const Bytes slots = {1, 4, 'x', 'y', 'z', 0, 1, 2, 0x01, 0x02};
  ASSERT_TRUE(EmulatorLink::ApplyRpcReply(Reply(0, 0, 2, slots), params, nullptr, nullptr));
  EXPECT_EQ(version, 0x0102);
}

TEST(RpcReply, RefusesMalformedRepliesWithoutWritingAnything) {
  const struct {
    const char* what;
    Bytes reply;
  } cases[] = {
      {"shorter than the RPC header", Bytes(13, 0)},
      {"no room for the first slot's header", Reply(1, 1, 2, {1})},
      {"first slot runs past the end", Reply(1, 1, 2, {1, 4, 0, 0})},
      {"second slot runs past the end", Reply(1, 1, 2, {1, 2, 0, 5, 1, 4, 0, 0, 0})},
      {"value wider than its variable", Reply(1, 1, 2, {1, 4, 0, 0, 0, 5, 1, 4, 0, 0, 0, 9})},
      {"value narrower than sent", Reply(1, 1, 2, {1, 2, 0, 5, 1, 2, 0, 9})},
  };
  for (const auto& c : cases) {
    std::uint16_t word = 0xAAAA;
    std::uint32_t dword = 0xBBBBBBBB;
    std::uint32_t d0 = 0xCCCCCCCC;
    // The word's slot comes first on the wire. Where only the second slot is bad, the first still
    // holds a good 5, so a decoder that stored values as it went would fail here: every slot must
    // be checked before the first write, d0 included.
    const std::array params{RpcParam::DoubleWord(dword, true), RpcParam::Word(word, true)};
    EXPECT_FALSE(EmulatorLink::ApplyRpcReply(c.reply, params, &d0, nullptr)) << c.what;
    EXPECT_EQ(word, 0xAAAA) << c.what;
    EXPECT_EQ(dword, 0xBBBBBBBBu) << c.what;
    EXPECT_EQ(d0, 0xCCCCCCCCu) << c.what;
  }
}

}  // namespace
}  // namespace simgate
