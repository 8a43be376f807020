// The single-instance service. The running program listens on a local socket of this user; a
// second program started with a file hands the file's path over and ends once the running one
// answers that it opened the file. Without that answer in time, the second program opens the
// file itself, so a file is never dropped.
//
// Plain code, no windows: the application connects the "open this file" handler to its frame.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "kovra/workbench/instance/unique_fd.h"

namespace workbench {

struct ServiceSettings {
    std::filesystem::path folder;  // holds the socket; private to the user
    uid_t ownUid = 0;              // the only user trusted at either end
    std::chrono::milliseconds answerWait{1000};  // how long a second instance waits for the answer
};

// $XDG_RUNTIME_DIR/kovra, this process's user, and a wait of one second.
ServiceSettings DefaultServiceSettings();

// The answer to one hand-off. Copies share the connection; the first Send answers, later ones do
// nothing. When the last copy goes without an answer, the connection closes unanswered and the
// sender opens the file itself. Send may be called from any thread.
class HandoffReply {
public:
    HandoffReply() = default;
    explicit HandoffReply(UniqueFd connection);
    void Send(bool opened) const;

private:
    struct Connection;
    std::shared_ptr<Connection> connection_;
};

// Called on the service's thread with an accepted path (absolute, an existing regular file, sent
// by this user). The handler opens it on the UI thread (CallAfter) and answers there.
using OpenFileHandler = std::function<void(const std::string& path, HandoffReply reply)>;

class CKovraService {
public:
    explicit CKovraService(ServiceSettings settings = DefaultServiceSettings());
    ~CKovraService();  // stops the service

    CKovraService(const CKovraService&) = delete;
    CKovraService& operator=(const CKovraService&) = delete;

    // Starts listening. False when another instance already listens or the folder or socket
    // cannot be used safely; the program then simply runs without receiving hand-offs.
    bool Start(OpenFileHandler handler);
    // Ends the listening thread and removes the socket. Safe to call twice.
    void Stop();
    bool IsRunning() const { return thread_.joinable(); }

    // The sending side, in a second instance: true when a running instance answered that it
    // opened the file. A relative path is taken from this process's working folder. False at once for a path that may not be handed over, with no running
    // instance, or with a folder or listener of another user; false after the wait without an
    // answer.
    bool SendOpenFilePath(const std::string& path) const;

    std::filesystem::path SocketPath() const { return settings_.folder / "instance.sock"; }

private:
    void Run();
    void Serve(UniqueFd connection);

    ServiceSettings settings_;
    OpenFileHandler handler_;
    UniqueFd listener_;
    UniqueFd stopSignal_;  // an eventfd the thread watches beside the listener
    std::thread thread_;
};

}  // namespace workbench
