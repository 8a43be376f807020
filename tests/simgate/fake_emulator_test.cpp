// The fake emulator's own reading of damaged packets: answered with a warning as the real
// emulator does, or dropped when strict.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/simgate/test_support.h"
#include "tools/fake-emulator/fake_emulator.h"

namespace {

using namespace std::chrono_literals;

// A plain loopback client that sends raw bytes and reads whole reply packets.
class RawClient {
 public:
  // A failed socket or connect doesn't throw: connected_ stays false, so a test must check
  // Connected() before it sends.
  explicit RawClient(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() { ::close(fd_); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Connected() const { return connected_; }
  bool Send(const std::vector<std::uint8_t>& bytes) {
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // The next whole packet, or nothing when none came within the deadline.
  std::optional<std::vector<std::uint8_t>> Receive(std::chrono::milliseconds deadline = 5s) {
    std::vector<std::uint8_t> packet(10);
    if (!Read(packet, 0, deadline))
      return std::nullopt;
    // Bytes 6 and 7 of the header hold the body size, high byte first, so the ten header bytes
    // must be in before the rest can be sized. A 14-byte body makes a packet of 10 + 14 + 2 = 26
    // bytes, the last two being the CRC.
    const std::size_t body = static_cast<std::size_t>(packet[6] << 8 | packet[7]);
    packet.resize(10 + body + 2);
    // Carries on behind the header, which resize kept. This read gets the full deadline anew, so
    // one Receive can wait up to twice the deadline.
    if (!Read(packet, 10, deadline))
      return std::nullopt;
    return packet;
  }

 private:
  // Fills the buffer from the given offset to its end, looping because TCP may deliver a packet in
  // pieces. The end time is fixed once, so slow pieces share one deadline instead of each
  // restarting it.
  bool Read(std::vector<std::uint8_t>& buffer, std::size_t from, std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (from < buffer.size()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd readable{fd_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0)
        return false;
      const ssize_t n = ::recv(fd_, buffer.data() + from, buffer.size() - from, 0);
      if (n <= 0)
        return false;
      from += static_cast<std::size_t>(n);
    }
    return true;
  }

  int fd_;
  bool connected_ = false;
};

// SysReset as the emulator's scripting clients send it: a header checksum that leaves out one
// byte and a zero CRC.
std::vector<std::uint8_t> DamagedSysReset(std::uint8_t transaction) {
  std::vector<std::uint8_t> packet = simgate_test::kSysResetPacket;
  packet[8] = transaction;
  unsigned sum = 0;
  // Sums bytes 0 to 7 and leaves out the transaction in byte 8. For transaction 7 this gives 0xAA
  // where the full sum gives 0xB1; transaction 0 would leave the checksum right.
  for (std::size_t i = 0; i < 8; ++i)
    sum += packet[i];
  packet[9] = static_cast<std::uint8_t>(sum);
  packet[packet.size() - 2] = packet[packet.size() - 1] = 0;
  return packet;
}

std::vector<std::uint8_t> WellFormedSysReset(std::uint8_t transaction) {
  fake_emulator::PacketHeader header{1, 1, 0, 14, transaction};
  return fake_emulator::FramePacket(header, std::span(simgate_test::kSysResetPacket).subspan(10, 14));
}

struct Lines {
  std::mutex mutex;
  std::vector<std::string> lines;
  bool Has(const std::string& part) {
    std::lock_guard lock(mutex);
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos)
        return true;
    return false;
  }
};

TEST(FakeEmulator, AnswersADamagedPacketWithAWarningUnlessStrict) {
  for (const bool strict : {false, true}) {
    SCOPED_TRACE(strict ? "strict" : "lenient");
    // Declared before the fake, so it is destroyed after it: the report callback holds a reference
    // to it.
    Lines report;
    fake_emulator::FakeEmulatorOptions options = simgate_test::OnPorts({0});
    // OnPorts turns strict on, so the flag has to be set after it for the lenient pass.
    options.strict = strict;
    options.report = [&](const std::string& line) {
      std::lock_guard lock(report.mutex);
      report.lines.push_back(line);
    };
    fake_emulator::FakeEmulator fake(options);
    RawClient client(fake.Port(0));
    ASSERT_TRUE(client.Connected());
    ASSERT_TRUE(client.Send(DamagedSysReset(7)));
    // A well-formed call after it: its answer comes first when the damaged one was dropped.
    ASSERT_TRUE(client.Send(WellFormedSysReset(8)));
    const auto first = client.Receive();
    ASSERT_TRUE(first);
    EXPECT_TRUE(fake_emulator::PacketValid(*first));
    // Byte 8 of a reply repeats the call's transaction and so tells which call was answered: 7 and
    // then 8 when lenient, 8 first when strict.
    EXPECT_EQ((*first)[8], strict ? 8 : 7);
    if (!strict) {
      const auto second = client.Receive();
      ASSERT_TRUE(second);
      EXPECT_EQ((*second)[8], 8);
    }
    // A dropped packet is recorded too, so both modes list two. The answer to call 8 has come by
    // now, so the fake has read both.
    const auto packets = fake.Packets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_FALSE(packets[0].valid);
    EXPECT_TRUE(packets[1].valid);
    EXPECT_EQ(report.Has("warning: bad checksum or CRC"), !strict);
    EXPECT_EQ(report.Has("bad checksum or CRC, dropped"), strict);
  }
}

}  // namespace
