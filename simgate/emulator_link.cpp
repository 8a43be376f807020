#include "simgate/emulator_link.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>

#include "simgate/serial_link_packet.h"

namespace simgate {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kReplyTimeout{EmulatorLink::kReplyTimeoutMs};
constexpr std::chrono::milliseconds kPollInterval{EmulatorLink::kPollIntervalMs};
constexpr std::chrono::milliseconds kConnectTimeout{EmulatorLink::kConnectTimeoutMs};

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

EmulatorLink::EmulatorLink(EmulatorPorts ports) : ports_(ports) {}

// Closing here as well keeps the socket from leaking when a caller leaves early.
EmulatorLink::~EmulatorLink() { Close(); }

bool EmulatorLink::Connect() {
  Close();
  for (const std::uint16_t port : {ports_.first, ports_.second}) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
      return false;
    if (ConnectTo(fd, port)) {
      socket_ = fd;
      viaFirstPort_ = (port == ports_.first);
      return true;
    }
    ::close(fd);
  }
  return false;
}

// Connects without blocking, so that the wait has an end and can be abandoned; the socket stays
// non-blocking, which the sends and receives expect.
bool EmulatorLink::ConnectTo(int fd, std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
    return true;
  if (errno != EINPROGRESS && errno != EINTR)
    return false;
  const bool ready = WaitReady(fd, POLLOUT, Clock::now() + kConnectTimeout);
  int error = 0;
  socklen_t size = sizeof error;
  return ready && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool EmulatorLink::Abandoned() const {
  return ports_.abandon && ports_.abandon->load();
}

bool EmulatorLink::WaitReady(int fd, short events, Clock::time_point deadline) const {
  for (;;) {
    if (Abandoned())
      return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
      return false;
    // In slices, so that an abandoned call ends within one slice.
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(std::min(left, kPollInterval).count()));
    if (ready > 0)
      return (entry.revents & (events | POLLERR | POLLHUP)) != 0;
    if (ready < 0 && errno != EINTR)
      return false;
  }
}

void EmulatorLink::Close() {
  if (socket_ >= 0) {
    ::close(socket_);
    socket_ = -1;
  }
}

bool EmulatorLink::SendPacket(std::uint8_t destinationSocket, std::uint8_t sourceSocket,
                              std::uint8_t packetType, std::span<const std::uint8_t> body) {
  ++transactionCounter_;
  const SerialLinkHeader header{destinationSocket, sourceSocket, packetType, transactionCounter_};
  return SendAll(BuildSerialLinkPacket(header, body));
}

// The socket is non-blocking: a send that would block waits for room, within the same deadline
// as a reply.
bool EmulatorLink::SendAll(std::span<const std::uint8_t> bytes) {
  if (socket_ < 0)
    return false;
  const auto deadline = Clock::now() + kReplyTimeout;
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR)
      continue;
    if (n == 0 || !WouldBlock(errno))
      return false;
    if (!WaitReady(socket_, POLLOUT, deadline))
      return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> EmulatorLink::ReceivePacket() {
  if (socket_ < 0)
    return std::nullopt;
  const auto start = Clock::now();
  std::uint8_t header[kSerialLinkHeaderSize];
  if (!ReceiveAll(header, start))
    return std::nullopt;
  std::vector<std::uint8_t> body(SerialLinkBodySize(header) + kSerialLinkCrcSize);
  if (!ReceiveAll(body, start))
    return std::nullopt;
  // The reply's CRC is not checked; callers only read the body.
  body.resize(body.size() - kSerialLinkCrcSize);
  return body;
}

// Reads until the buffer is full: the header or body may arrive in several pieces. Gives up
// when the peer closes, on an error, when the call is abandoned, or once the deadline counted
// from start has passed.
bool EmulatorLink::ReceiveAll(std::span<std::uint8_t> buffer, Clock::time_point start) {
  std::size_t received = 0;
  while (received < buffer.size()) {
    const ssize_t n = ::recv(socket_, buffer.data() + received, buffer.size() - received, 0);
    if (n > 0) {
      received += static_cast<std::size_t>(n);
      continue;
    }
    if (n == 0)
      return false;
    if (errno == EINTR)
      continue;
    if (!WouldBlock(errno) || !WaitReady(socket_, POLLIN, start + kReplyTimeout))
      return false;
  }
  return true;
}

}  // namespace simgate
