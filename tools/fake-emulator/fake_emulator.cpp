/*
 * Serves framed packets over loopback TCP, with one thread per listening socket and one connection
 * at a time on each. A thread accepts a peer, reads a packet, records it, runs the call on the
 * shared handheld and sends the reply, bent by the fault set at that moment. Waits for input are
 * cut into short polls, so a stop or the passing of the deadline is noticed soon. mutex_ guards
 * the fault, the packet list and the counters; changed_ wakes both paused replies and callers
 * waiting for connections to end.
 */
#include "tools/fake-emulator/fake_emulator.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ostream>
#include <system_error>

namespace fake_emulator {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often a waiting server loop looks at its stop flag and lifetime.
constexpr int kPollMs = 20;
// Bytes per piece and pause between pieces in the InPieces fault.
constexpr std::size_t kPieceSize = 3;
constexpr milliseconds kPiecePause{15};

// FaultName and ParseFault both search this table, so a new fault needs a row here to be printed
// by name and accepted by name.
constexpr std::array kFaultNames{
    std::pair{Fault::None, "none"},
    std::pair{Fault::NeverReply, "never-reply"},
    std::pair{Fault::CloseAfterHeader, "close-after-header"},
    std::pair{Fault::LateBody, "late-body"},
    std::pair{Fault::InPieces, "in-pieces"},
    std::pair{Fault::ShortBody, "short-body"},
    std::pair{Fault::LyingSlotSizes, "lying-slot-sizes"},
};

[[noreturn]] void ThrowErrno(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

int ListenOnLoopback(std::uint16_t port, std::uint16_t& boundPort) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    ThrowErrno("fake emulator: socket");
  // Lets a restarted fake bind a fixed port again while old connections linger in TIME_WAIT.
  const int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // getsockname overwrites address with what the kernel bound, which is how the caller learns the
  // real port after asking for 0.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, 8) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // close may change errno, so the cause is kept across it for ThrowErrno.
    const int error = errno;
    ::close(fd);
    errno = error;
    ThrowErrno("fake emulator: listen on 127.0.0.1");
  }
  boundPort = ntohs(address.sin_port);
  return fd;
}

bool SendAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, so the span shrinks by what went out. MSG_NOSIGNAL
    // turns a vanished peer into an error return instead of a SIGPIPE, which would end the
    // process.
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::string_view FaultName(Fault fault) {
  for (const auto& [value, name] : kFaultNames)
    if (value == fault)
      return name;
  return "?";
}

std::optional<Fault> ParseFault(std::string_view name) {
  for (const auto& [value, text] : kFaultNames)
    if (name == text)
      return value;
  return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, Fault fault) { return out << FaultName(fault); }

// The lifetime starts counting here. deadline_ reads options_.lifetime, so options_ must stay
// declared before it.
FakeEmulator::FakeEmulator(FakeEmulatorOptions options)
    : options_(std::move(options)), deadline_(Clock::now() + options_.lifetime) {
  try {
    for (const std::uint16_t port : options_.ports) {
      Listener listener;
      listener.fd = ListenOnLoopback(port, listener.port);
      listeners_.push_back(listener);
    }
  } catch (...) {
    // The destructor does not run when the constructor throws, so the sockets opened so far are
    // closed by hand.
    for (const Listener& listener : listeners_)
      ::close(listener.fd);
    throw;
  }
  // Each thread gets its own copy of the listener, taken once all ports are bound.
  for (const Listener& listener : listeners_)
    threads_.emplace_back([this, listener] { Serve(listener); });
}

FakeEmulator::~FakeEmulator() { Stop(); }

// May be called again, as the destructor does after an explicit Stop: joined threads are skipped
// and closed descriptors are -1. Joining comes before closing, so no thread polls a descriptor
// number that the system has given to something else.
void FakeEmulator::Stop() {
  {
    // Under the mutex, the flag cannot change between Pause's test of it and its going to sleep,
    // which would lose the wake-up.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_)
    if (thread.joinable())
      thread.join();
  for (Listener& listener : listeners_) {
    if (listener.fd >= 0)
      ::close(listener.fd);
    listener.fd = -1;
  }
}

std::uint16_t FakeEmulator::Port(std::size_t index) const { return listeners_.at(index).port; }

// A reply already under way keeps the fault and delay that Answer copied; later requests see the
// new ones.
void FakeEmulator::SetFault(Fault fault, milliseconds delay) {
  std::lock_guard lock(mutex_);
  fault_ = fault;
  faultDelay_ = delay;
}

std::vector<ReceivedPacket> FakeEmulator::Packets() const {
  std::lock_guard lock(mutex_);
  return packets_;
}

int FakeEmulator::ConnectionsAccepted() const {
  std::lock_guard lock(mutex_);
  return accepted_;
}

// Returns false on timeout. ended_ counts over the object's whole life, so after one ended
// connection a wait for 1 returns at once and the next wait needs 2.
bool FakeEmulator::WaitForConnectionsEnded(int count, milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return ended_ >= count; });
}

bool FakeEmulator::Running() const { return !stopping_ && Clock::now() < deadline_; }

bool FakeEmulator::Pause(milliseconds delay) const {
  std::unique_lock lock(mutex_);
  // With a delay of 300 ms and 50 ms of lifetime left, this sleeps about 50 ms and the result is
  // false.
  const auto until = std::min(Clock::now() + delay, deadline_);
  changed_.wait_until(lock, until, [&] { return stopping_.load(); });
  return Running();
}

void FakeEmulator::Report(const std::string& line) const {
  if (!options_.report)
    return;
  // A separate mutex keeps lines from different threads apart. mutex_ is not held here, so the
  // callback may call Packets or the counters.
  std::lock_guard lock(reportMutex_);
  options_.report(line);
}

void FakeEmulator::Serve(const Listener& listener) {
  while (Running()) {
    pollfd incoming{listener.fd, POLLIN, 0};
    // The timeout brings the loop back to Running even when nobody connects, which a blocking
    // accept would not.
    if (::poll(&incoming, 1, kPollMs) <= 0)
      continue;
    const int fd = ::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
      continue;
    {
      std::lock_guard lock(mutex_);
      ++accepted_;
    }
    Report("port " + std::to_string(listener.port) + ": connection opened");
    ServeConnection(fd, listener.port);
    ::close(fd);
    Report("port " + std::to_string(listener.port) + ": connection closed");
    {
      // Counted after the close, so a caller woken by WaitForConnectionsEnded finds the descriptor
      // already closed.
      std::lock_guard lock(mutex_);
      ++ended_;
    }
    changed_.notify_all();
  }
}

void FakeEmulator::ServeConnection(int fd, std::uint16_t port) {
  while (Running()) {
    std::vector<std::uint8_t> packet(kHeaderSize);
    if (!ReadExactly(fd, packet))
      return;
    // The body size decides how many more bytes belong to this packet. A packet dropped below has
    // still been read whole, so the next read starts right after it.
    const std::uint16_t bodySize = ParseHeader(std::span(packet).first<kHeaderSize>()).bodySize;
    packet.resize(kHeaderSize + bodySize + kCrcSize);
    if (!ReadExactly(fd, std::span(packet).subspan(kHeaderSize)))
      return;
    const bool valid = PacketValid(packet);
    {
      // Recorded before the checks below, so tests can see dropped packets too.
      std::lock_guard lock(mutex_);
      packets_.push_back({port, packet, valid});
    }
    Report("port " + std::to_string(port) + ": received " + HexBytes(packet));
    if (!SignatureValid(std::span(packet).first<kHeaderSize>())) {
      Report("port " + std::to_string(port) + ": not a serial-link packet, dropped");
      continue;
    }
    if (!valid && options_.strict) {
      Report("port " + std::to_string(port) + ": bad checksum or CRC, dropped");
      continue;
    }
    if (!valid)
      Report("port " + std::to_string(port) + ": warning: bad checksum or CRC, answered all the same");
    if (!Answer(fd, packet))
      return;
  }
}

// Runs the call on the handheld and sends the reply, as the current fault has it. False when
// the connection is to end.
bool FakeEmulator::Answer(int fd, const std::vector<std::uint8_t>& request) {
  const PacketHeader header = ParseHeader(std::span(request).first<kHeaderSize>());
  auto call = ParseRpcBody(std::span(request).subspan(kHeaderSize, header.bodySize));
  if (!call) {
    Report("  not a remote trap call, dropped");
    return true;
  }
  // Execute changes the call in place and the same object becomes the reply, so slots the trap
  // leaves alone go back as they came.
  Report("  " + handheld_.Execute(*call));

  Fault fault;
  milliseconds delay;
  {
    std::lock_guard lock(mutex_);
    fault = fault_;
    delay = faultDelay_;
  }
  // Only the size byte changes: a slot of 4 bytes claims 8, and one of 200 claims 255, the most a
  // byte holds.
  if (fault == Fault::LyingSlotSizes)
    for (RpcSlot& slot : call->slots)
      slot.size = static_cast<std::uint8_t>(std::min(255, slot.size * 2));
  std::vector<std::uint8_t> body = EncodeRpcReply(*call);
  // Cut before framing, so the header's size and the CRC agree with the 8 bytes sent.
  if (fault == Fault::ShortBody)
    body.resize(8);
  // The sockets trade places to send the reply back to the asker, and the transaction id is echoed
  // so that it can be matched to its request.
  const PacketHeader replyHeader{header.sourceSocket, header.destinationSocket, 0,
                                 static_cast<std::uint16_t>(body.size()), header.transactionId};
  const std::vector<std::uint8_t> reply = FramePacket(replyHeader, body);
  const auto replySpan = std::span(reply);
  if (fault != Fault::None)
    Report("  answering with fault " + std::string(FaultName(fault)));

  // The trap has already run, so even NeverReply leaves its effect on the handheld.
  switch (fault) {
    case Fault::NeverReply:
      return true;
    case Fault::CloseAfterHeader:
      SendAll(fd, replySpan.first(kHeaderSize));
      return false;
    case Fault::LateBody:
      return SendAll(fd, replySpan.first(kHeaderSize)) && Pause(delay) &&
             SendAll(fd, replySpan.subspan(kHeaderSize));
    case Fault::InPieces:
      // A reply of 32 bytes goes out as ten pieces of 3 and one of 2, with a pause after each.
      for (std::size_t at = 0; at < reply.size(); at += kPieceSize) {
        if (!SendAll(fd, replySpan.subspan(at, std::min(kPieceSize, reply.size() - at))))
          return false;
        if (!Pause(kPiecePause))
          return false;
      }
      return true;
    // ShortBody and LyingSlotSizes also end here, as their damage is already in the bytes.
    default:
      return SendAll(fd, replySpan);
  }
}

// Fills the whole buffer or returns false, which happens when the peer closes, recv fails or the
// fake stops running; a partial read is not reported.
bool FakeEmulator::ReadExactly(int fd, std::span<std::uint8_t> buffer) const {
  std::size_t received = 0;
  while (received < buffer.size()) {
    if (!Running())
      return false;
    pollfd readable{fd, POLLIN, 0};
    if (::poll(&readable, 1, kPollMs) <= 0)
      continue;
    const ssize_t n = ::recv(fd, buffer.data() + received, buffer.size() - received, 0);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    received += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace fake_emulator
