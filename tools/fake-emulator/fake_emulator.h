#pragma once
// A fake Palm OS Emulator: listens on loopback ports, answers each serial-link packet that
// carries a remote trap call with a reply packet, and can misbehave on request. Every server
// loop ends when the fake is stopped or its lifetime has passed, whichever comes first.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/fake-emulator/handheld.h"

namespace fake_emulator {

// How the fake answers.
enum class Fault {
  None,              // a well-formed reply at once
  NeverReply,        // reads the request and stays silent
  CloseAfterHeader,  // sends the reply's header, then closes the connection
  LateBody,          // sends the header, waits the fault delay, then the rest
  InPieces,          // sends the reply a few bytes at a time with short pauses
  ShortBody,         // a well-framed reply whose body is shorter than the RPC header
  LyingSlotSizes,    // every slot's size byte doubled, the slot data left as it is
};

std::string_view FaultName(Fault fault);
std::optional<Fault> ParseFault(std::string_view name);
std::ostream& operator<<(std::ostream& out, Fault fault);

struct ReceivedPacket {
  std::uint16_t port = 0;
  std::vector<std::uint8_t> bytes;  // the whole packet as it arrived
  bool valid = false;               // signature, header checksum and CRC all right
};

struct FakeEmulatorOptions {
  // 0 picks a free port.
  std::vector<std::uint16_t> ports{0, 0};
  std::chrono::milliseconds lifetime{std::chrono::seconds(60)};
  // Called from the server threads, one line at a time, for every packet and trap.
  std::function<void(const std::string&)> report;
  // The real emulator answers a packet whose header checksum or CRC is wrong (its own
  // scripting clients send such packets), and so does the fake, with a warning line. Strict,
  // it drops them instead: simgate's tests use that to prove simgate's own checksums.
  bool strict = false;
};

class FakeEmulator {
 public:
  // Throws std::system_error when a port cannot be bound.
  explicit FakeEmulator(FakeEmulatorOptions options = {});
  ~FakeEmulator();
  FakeEmulator(const FakeEmulator&) = delete;
  FakeEmulator& operator=(const FakeEmulator&) = delete;

  void Stop();
  // The port a listener was bound to, in the order given.
  std::uint16_t Port(std::size_t index) const;
  Handheld& Device() { return handheld_; }

  void SetFault(Fault fault, std::chrono::milliseconds delay = std::chrono::milliseconds(300));
  std::vector<ReceivedPacket> Packets() const;
  int ConnectionsAccepted() const;
  // Waits (bounded) until the peers have closed this many connections in all.
  bool WaitForConnectionsEnded(int count, std::chrono::milliseconds timeout) const;

 private:
  struct Listener {
    int fd = -1;
    std::uint16_t port = 0;
  };

  void Serve(const Listener& listener);
  void ServeConnection(int fd, std::uint16_t port);
  bool Answer(int fd, const std::vector<std::uint8_t>& request);
  bool ReadExactly(int fd, std::span<std::uint8_t> buffer) const;
  bool Pause(std::chrono::milliseconds delay) const;
  bool Running() const;
  void Report(const std::string& line) const;

  FakeEmulatorOptions options_;
  std::chrono::steady_clock::time_point deadline_;
  Handheld handheld_;
  std::vector<Listener> listeners_;
  std::vector<std::thread> threads_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  mutable std::mutex reportMutex_;
  std::atomic<bool> stopping_{false};
  Fault fault_ = Fault::None;
  std::chrono::milliseconds faultDelay_{300};
  std::vector<ReceivedPacket> packets_;
  int accepted_ = 0;
  int ended_ = 0;
};

}  // namespace fake_emulator
