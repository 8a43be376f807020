#pragma once
// One TCP connection to a Palm OS Emulator, speaking serial-link packets that carry remote
// trap calls. A link lives for one exported call: made, connected, used, closed.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "simgate/emulator_ports.h"
#include "simgate/rpc_param.h"

namespace simgate {

class EmulatorLink {
 public:
  // How long a reply (or a stalled send) may take before the call counts as failed, and how
  // long one wait on the socket lasts at most before the abandon flag is read again; a wait ends
  // as soon as the socket is ready, so a reply is read the moment it arrives.
  static constexpr int kReplyTimeoutMs = 5000;
  static constexpr int kPollIntervalMs = 50;
  // How long a connection may take on one port: a peer whose backlog is full never completes
  // it, and the system would keep trying for minutes.
  static constexpr int kConnectTimeoutMs = 3000;
  // Size of the RPC body's fixed part; the parameter slots follow it.
  static constexpr std::size_t kRpcHeaderSize = 14;
  // The size byte of a text slot holds its length with the NUL, rounded up to even.
  static constexpr std::size_t kMaxTextLength = 253;

  explicit EmulatorLink(EmulatorPorts ports = {});
  ~EmulatorLink();
  EmulatorLink(const EmulatorLink&) = delete;
  EmulatorLink& operator=(const EmulatorLink&) = delete;

  // Connects to 127.0.0.1 on the first port, or else on the second, waiting at most
  // kConnectTimeoutMs on each.
  bool Connect();
  void Close();
  bool IsOpen() const { return socket_ >= 0; }
  bool ViaFirstPort() const { return viaFirstPort_; }
  // The serial-link socket id of this connection: 1 on the first port, 14 on the second.
  std::uint8_t LinkSocket() const { return viaFirstPort_ ? 1 : 14; }
  std::uint8_t TransactionCounter() const { return transactionCounter_; }

  // Frames the body as one packet with the next transaction id and sends all of it.
  bool SendPacket(std::uint8_t destinationSocket, std::uint8_t sourceSocket,
                  std::uint8_t packetType, std::span<const std::uint8_t> body);
  // Waits for one reply packet and returns its body, or nothing on time-out, error or close.
  std::optional<std::vector<std::uint8_t>> ReceivePacket();

  // One remote trap call; params are in the trap's own order. True when a well-formed reply
  // arrived; only then are d0, a0 and the by-reference variables written.
  bool CallTrap(std::uint16_t trapNumber, std::span<const RpcParam> params,
                std::uint32_t* d0 = nullptr, std::uint32_t* a0 = nullptr);

  // Length of one parameter's slot on the wire.
  static std::size_t ParamSlotSize(const RpcParam& param);
  // Writes one slot into a zero-filled range of ParamSlotSize(param) bytes.
  static void EncodeParam(std::span<std::uint8_t> slot, const RpcParam& param);
  // The request body, or nothing when a text is too long or the body would not fit a packet.
  static std::optional<std::vector<std::uint8_t>> BuildRpcBody(std::uint16_t trapNumber,
                                                               std::span<const RpcParam> params);
  // Checks a reply body against the parameters sent and, when it is well-formed, stores the
  // result registers and copies the by-reference values back. A reply that is too short, whose
  // slots run past its end, or whose by-reference slot does not have the size that was sent,
  // leaves everything untouched and gives false.
  static bool ApplyRpcReply(std::span<const std::uint8_t> reply, std::span<const RpcParam> params,
                            std::uint32_t* d0, std::uint32_t* a0);

 private:
  bool ConnectTo(int fd, std::uint16_t port);
  // Waits until fd is ready for events, the deadline passes or the caller abandons the call;
  // true only when ready.
  bool WaitReady(int fd, short events, std::chrono::steady_clock::time_point deadline) const;
  bool Abandoned() const;
  bool SendAll(std::span<const std::uint8_t> bytes);
  bool ReceiveAll(std::span<std::uint8_t> buffer, std::chrono::steady_clock::time_point start);

  EmulatorPorts ports_;
  int socket_ = -1;
  std::uint8_t transactionCounter_ = 0;
  bool viaFirstPort_ = false;
};

}  // namespace simgate
