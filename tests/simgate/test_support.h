#pragma once
// Small helpers shared by simgate's tests.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/fake-emulator/fake_emulator.h"

namespace simgate_test {

// A loopback port that refuses connections: bound, so nobody else takes it, but not listening.
class RefusingPort {
 public:
  RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::system_error(errno, std::generic_category(), "refusing port");
    port_ = ntohs(address.sin_port);
  }
  ~RefusingPort() { ::close(fd_); }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  std::uint16_t Port() const { return port_; }

 private:
  int fd_;
  std::uint16_t port_ = 0;
};

// A loopback port that listens but never accepts, with its backlog filled: a further
// connection is never completed, as with an emulator that hangs with its queue full.
class FullBacklogPort {
 public:
  FullBacklogPort() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 0) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::system_error(errno, std::generic_category(), "listening port");
    port_ = ntohs(address.sin_port);
    // Connections until one stays unanswered: from then on the backlog is full.
    for (int i = 0; i < 16; ++i) {
      const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      fillers_.push_back(fd);
      if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        continue;
      pollfd entry{fd, POLLOUT, 0};
      if (::poll(&entry, 1, 300) == 0) {
        full_ = true;
        break;
      }
    }
  }
  ~FullBacklogPort() {
    for (const int fd : fillers_)
      ::close(fd);
    ::close(listener_);
  }
  FullBacklogPort(const FullBacklogPort&) = delete;
  FullBacklogPort& operator=(const FullBacklogPort&) = delete;
  std::uint16_t Port() const { return port_; }
  bool IsFull() const { return full_; }

 private:
  int listener_;
  std::vector<int> fillers_;
  std::uint16_t port_ = 0;
  bool full_ = false;
};

// A fake that drops packets with a wrong checksum or CRC, so that every answered call proves
// simgate's own framing.
inline fake_emulator::FakeEmulatorOptions Strict() {
  fake_emulator::FakeEmulatorOptions options;
  options.strict = true;
  return options;
}

inline fake_emulator::FakeEmulatorOptions OnPorts(std::vector<std::uint16_t> ports) {
  fake_emulator::FakeEmulatorOptions options = Strict();
  options.ports = std::move(ports);
  return options;
}

inline std::size_t OpenDescriptorCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}

// A minimal Palm database file: the name in the first 32 bytes, the version at offset 34.
inline std::filesystem::path WritePalmDatabase(const std::string& fileName,
                                               const std::string& databaseName,
                                               std::uint16_t version) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("simgate-test-" + std::to_string(::getpid()) + "-" + fileName);
  std::vector<char> bytes(78, 0);
  databaseName.copy(bytes.data(), 31);
  bytes[34] = static_cast<char>(version >> 8);
  bytes[35] = static_cast<char>(version);
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// SysReset, the first packet on a connection made on the first port.
inline const std::vector<std::uint8_t> kSysResetPacket = {
    0xbe, 0xef, 0xed, 0x01, 0x01, 0x00, 0x00, 0x0e, 0x01, 0xab, 0x0a, 0x00, 0xa0,
    0x8c, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6b, 0x5a};

// DmFindDatabase(0, "MathLib"), the first packet on a connection made on the second port.
inline const std::vector<std::uint8_t> kFindMathLibPacket = {
    0xbe, 0xef, 0xed, 0x0e, 0x0e, 0x00, 0x00, 0x1c, 0x01, 0xd3, 0x0a, 0x00, 0xa0, 0x45,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01, 0x08, 0x4d, 0x61,
    0x74, 0x68, 0x4c, 0x69, 0x62, 0x00, 0x00, 0x02, 0x00, 0x00, 0x6e, 0x0a};

}  // namespace simgate_test
