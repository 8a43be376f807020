#pragma once
// One parameter of a remote trap call as the caller describes it.
#include <cstdint>
#include <string_view>
#include <variant>

namespace simgate {

struct RpcParam {
  // 'b' a byte, 'w' a 16-bit word, 'd' a 32-bit double word, 's' a text (sent with its NUL).
  std::variant<std::uint8_t*, std::uint16_t*, std::uint32_t*, std::string_view> value;
  // The emulator passes the trap a pointer to the value and sends the value back after the call;
  // texts always travel this way, but are never copied back.
  bool byReference = false;

  static RpcParam Byte(std::uint8_t& v, bool byReference = false) { return {&v, byReference}; }
  static RpcParam Word(std::uint16_t& v, bool byReference = false) { return {&v, byReference}; }
  static RpcParam DoubleWord(std::uint32_t& v, bool byReference = false) {
    return {&v, byReference};
  }
  static RpcParam Text(std::string_view text) { return {text, true}; }

  char TypeCode() const {
    static constexpr char kCodes[] = {'b', 'w', 'd', 's'};
    return kCodes[value.index()];
  }
};

}  // namespace simgate
