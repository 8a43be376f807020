// The emulator's reply to a trap call, as a peer we do not control may send it. The first byte
// chooses how many parameters were sent (up to four) and the next ones their kinds; the rest is
// the reply. A reply is either refused or applied, and only when applied are the by-reference
// variables written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "simgate/emulator_link.h"
#include "tests/fuzz/fuzz_check.h"

using simgate::EmulatorLink;
using simgate::RpcParam;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t count = std::min<std::size_t>(data[0] % 5, size - 1);
    constexpr std::uint8_t kUntouched = 0xA5;
    std::array<std::uint8_t, 4> bytes{};
    std::array<std::uint16_t, 4> words{};
    std::array<std::uint32_t, 4> doubleWords{};
    bytes.fill(kUntouched);
    words.fill(kUntouched);
    doubleWords.fill(kUntouched);
    std::vector<RpcParam> params;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t kind = data[1 + i];
        const bool byReference = (kind & 4) != 0;
        switch (kind % 4) {
            case 0: params.push_back(RpcParam::Byte(bytes[i], byReference)); break;
            case 1: params.push_back(RpcParam::Word(words[i], byReference)); break;
            case 2: params.push_back(RpcParam::DoubleWord(doubleWords[i], byReference)); break;
            default: params.push_back(RpcParam::Text("text")); break;
        }
    }
    const std::span<const std::uint8_t> reply(data + 1 + count, size - 1 - count);
    std::uint32_t d0 = 0, a0 = 0;
    if (!EmulatorLink::ApplyRpcReply(reply, params, &d0, &a0)) {
        for (std::size_t i = 0; i < count; ++i)
            FUZZ_REQUIRE(bytes[i] == kUntouched && words[i] == kUntouched && doubleWords[i] == kUntouched);
        FUZZ_REQUIRE(d0 == 0 && a0 == 0);
    }
    return 0;
}
