/*
 * Passes a file path from a second program to the running one over a local socket and brings back
 * a one-byte answer. Start claims the socket and launches a thread in Run, which accepts one
 * connection at a time and gives it to Serve; Serve checks peer and path, then hands the path to
 * the handler with a HandoffReply that owns the connection. SendOpenFilePath is the other end: it
 * connects, sends the path as one message and waits for the byte. Stop wakes the thread through an
 * eventfd and joins it.
 */
#include "kovra/workbench/instance/kovra_service.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "kovra/support/log_file.h"
#include "kovra/workbench/instance/instance_trust.h"

namespace workbench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kOpened = '1';
constexpr char kRefused = '0';

bool MakeAddress(const std::filesystem::path& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // The terminating zero must fit too, so a path as long as sun_path is refused; cutting it
    // short would name another socket.
    if (text.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

int RemainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A passed deadline gives 0, which makes poll return at once; a negative value would make it
    // wait without end.
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the events on fd until the deadline; false on time-out or error.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        // The time left is worked out again on every turn, so a signal that interrupts poll does
        // not lengthen the wait.
        const int ready = ::poll(&entry, 1, RemainingMs(deadline));
        if (ready > 0) return (entry.revents & events) != 0;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// Connects to the socket without blocking past the deadline.
UniqueFd Connect(const std::filesystem::path& socketPath, Clock::time_point deadline) {
    sockaddr_un address{};
    if (!MakeAddress(socketPath, address)) return {};
    UniqueFd fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.IsValid()) return {};
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (errno != EAGAIN && errno != EINPROGRESS) return {};
    if (!WaitFor(fd.Get(), POLLOUT, deadline)) return {};
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return {};
    return fd;
}

}  // namespace

ServiceSettings DefaultServiceSettings() {
    ServiceSettings settings;
    settings.folder = DefaultInstanceFolder();
    settings.ownUid = ::getuid();
    return settings;
}

// Shared by the copies of a reply, so the once_flag holds across all of them and the descriptor
// lives as long as the last copy.
struct HandoffReply::Connection {
    UniqueFd fd;
    std::once_flag answered;
};

HandoffReply::HandoffReply(UniqueFd connection) : connection_(std::make_shared<Connection>()) {
    connection_->fd = std::move(connection);
}

void HandoffReply::Send(bool opened) const {
    if (!connection_) return;
    std::call_once(connection_->answered, [&] {
        const char answer = opened ? kOpened : kRefused;
        // The sender may have given up already; its closed end must not end this program.
        (void)::send(connection_->fd.Get(), &answer, 1, MSG_NOSIGNAL);
    });
}

CKovraService::CKovraService(ServiceSettings settings) : settings_(std::move(settings)) {}

// Destroying a std::thread that is still joinable ends the program, so the thread is joined first.
CKovraService::~CKovraService() { Stop(); }

bool CKovraService::Start(OpenFileHandler handler) {
    // A second Start keeps the first handler and drops the new one.
    if (IsRunning()) return true;
    if (!PrepareInstanceFolder(settings_.folder, settings_.ownUid)) {
        GetLog().Write("CKovraService: the folder %s cannot be used", settings_.folder.c_str());
        return false;
    }
    const std::filesystem::path socketPath = SocketPath();
    sockaddr_un address{};
    if (!MakeAddress(socketPath, address)) return false;

    // A socket that still answers belongs to a running instance; one that does not is left over.
    struct stat info {};
    if (::lstat(socketPath.c_str(), &info) == 0) {
        // This probe sends nothing. The running instance's Serve reads a length of 0 from it and
        // refuses it without calling the handler.
        if (Connect(socketPath, Clock::now() + std::chrono::milliseconds(200)).IsValid()) return false;
        ::unlink(socketPath.c_str());
    }

    UniqueFd listener(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    if (!listener.IsValid()) return false;
    // The folder already keeps others out; the socket itself is private too.
    if (::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(socketPath.c_str(), 0600) != 0 || ::listen(listener.Get(), 8) != 0) {
        GetLog().Write("CKovraService: cannot listen on %s (%d)", socketPath.c_str(), errno);
        return false;
    }
    UniqueFd stop(::eventfd(0, EFD_CLOEXEC));
    if (!stop.IsValid()) return false;

    // The members are set only once every step has succeeded, and before the thread starts,
    // because Run and Serve read them without a lock.
    handler_ = std::move(handler);
    listener_ = std::move(listener);
    stopSignal_ = std::move(stop);
    thread_ = std::thread([this] { Run(); });
    return true;
}

// Must not be called from the handler on the service's thread, which would then join itself. After
// the join the thread is no longer joinable, so a second call returns at once.
void CKovraService::Stop() {
    if (!thread_.joinable()) return;
    const std::uint64_t one = 1;
    (void)::write(stopSignal_.Get(), &one, sizeof one);
    // The thread polls both descriptors until it ends, so they are closed only after the join.
    thread_.join();
    ::unlink(SocketPath().c_str());
    listener_.Reset();
    stopSignal_.Reset();
}

void CKovraService::Run() {
    for (;;) {
        pollfd entries[2] = {{listener_.Get(), POLLIN, 0}, {stopSignal_.Get(), POLLIN, 0}};
        if (::poll(entries, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Tested before the listener: when both are ready, the thread ends and the waiting
        // connection is not accepted.
        if (entries[1].revents != 0) return;
        if (entries[0].revents & POLLIN) {
            UniqueFd connection(::accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (connection.IsValid()) Serve(std::move(connection));
        }
    }
}

// Runs on the service's thread, so other senders wait in the listen queue meanwhile. A return
// before the reply exists closes the connection unanswered, and the sender then opens the file
// itself.
void CKovraService::Serve(UniqueFd connection) {
    if (!IsTrustedPeer(connection.Get(), settings_.ownUid)) {
        GetLog().Write("CKovraService: refused a hand-off from another user");
        return;
    }
    // A peer that connects and sends nothing must not stall the service for long.
    if (!WaitFor(connection.Get(), POLLIN, Clock::now() + settings_.answerWait)) return;
    // A SOCK_SEQPACKET socket keeps message borders, so one recv takes the whole path. A message
    // of 5000 bytes fills the 4097 here, but recv returns 5000, which is over 4096 and refused.
    std::vector<char> buffer(kMaxHandoffBytes + 1);
    // MSG_TRUNC gives the message's real length, so an over-long one is seen as such.
    const ssize_t length = ::recv(connection.Get(), buffer.data(), buffer.size(), MSG_TRUNC | MSG_DONTWAIT);
    // Takes over the connection before the checks, so the refusals below can answer through it.
    HandoffReply reply(std::move(connection));
    if (length <= 0 || static_cast<std::size_t>(length) > kMaxHandoffBytes) {
        GetLog().Write("CKovraService: refused a hand-off of %d bytes", static_cast<int>(length));
        reply.Send(false);
        return;
    }
    // The message carries no terminating zero; its length alone marks the end.
    const std::string path(buffer.data(), static_cast<std::size_t>(length));
    if (!IsAcceptableHandoffPath(path) || !handler_) {
        GetLog().Write("CKovraService: refused to open a path that is no regular file");
        reply.Send(false);
        return;
    }
    // The reply goes with the path and may be answered later from another thread; this one does
    // not wait for it.
    handler_(path, std::move(reply));
}

bool CKovraService::SendOpenFilePath(const std::string& commandLinePath) const {
    // The running instance has another working folder: a relative path is made whole here.
    std::error_code ec;
    // From /home/u, "../a.txt" becomes "/home/a.txt". An empty path is left as it is and refused
    // below.
    const std::string path = commandLinePath.empty() || commandLinePath.front() == '/'
                                 ? commandLinePath
                                 : std::filesystem::absolute(commandLinePath, ec).lexically_normal().string();
    if (ec || !IsAcceptableHandoffPath(path)) return false;
    if (!IsTrustedInstanceFolder(settings_.folder, settings_.ownUid)) return false;
    // One deadline covers connecting, sending and the answer: if the first two take 300 ms of
    // 1000, 700 ms remain for the last.
    const Clock::time_point deadline = Clock::now() + settings_.answerWait;
    const UniqueFd fd = Connect(SocketPath(), deadline);
    if (!fd.IsValid()) return false;
    if (!IsTrustedPeer(fd.Get(), settings_.ownUid)) {
        GetLog().Write("CKovraService: the listening socket belongs to another user");
        return false;
    }
    if (!WaitFor(fd.Get(), POLLOUT, deadline)) return false;
    if (::send(fd.Get(), path.data(), path.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(path.size())) return false;
    if (!WaitFor(fd.Get(), POLLIN, deadline)) return false;
    char answer = 0;
    // A connection closed without an answer also ends the wait, but recv then returns 0. That
    // counts as not opened, just as kRefused does.
    return ::recv(fd.Get(), &answer, 1, MSG_DONTWAIT) == 1 && answer == kOpened;
}

}  // namespace workbench
