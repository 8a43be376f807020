/*
 * Reports changes of files by comparing stamps. AddFile records an entry with its present stamp,
 * puts an inotify watch on its folder and starts the worker if need be. The worker sleeps in poll,
 * collects the watches that fired, then takes the lock and lets ExamineFolder compare the entries
 * of those folders and call their notify functions. Monitor's lock guards the table, the folders
 * and the quit flag; an eventfd wakes the worker when it has to end. Whoever joins the worker must
 * first release the lock, since the worker needs it to see quit.
 */
#include "kovra/workbench/editor/monitor/file_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "kovra/project/studio_ui.h"
#include "kovra/res/string_table.h"
#include "kovra/support/cp1252.h"
#include "kovra/workbench/editor/editor_strings.h"

namespace FileWatch {

namespace {

// What tells a file's change: its modification time, size and inode (a replaced file has a new
// inode even when the time is the same tick).
struct Stamp {
    timespec time{};
    off_t size = 0;
    ino_t inode = 0;
    bool operator==(const Stamp& o) const {
        return time.tv_sec == o.time.tv_sec && time.tv_nsec == o.time.tv_nsec && size == o.size && inode == o.inode;
    }
};

// A missing file or anything but a regular file gives false and leaves stamp as it was.
bool ReadStamp(const std::string& path, Stamp& stamp) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp = {st.st_mtim, st.st_size, st.st_ino};
    return true;
}

// The folder text ties an entry to its Folder by plain comparison, so both must come from
// FolderOf. The stamp is the last one seen, not the one at the start.
struct Entry {
    std::string path;
    std::string folder;
    Stamp stamp;
    Notify notify;
};

// One watch serves all entries of a folder. Watching the folder rather than the file keeps working
// when a file is replaced by another of the same name.
struct Folder {
    std::string path;
    int wd = -1;
};

struct Monitor {
    std::mutex lock;
    std::unordered_map<unsigned, Entry> table;
    std::vector<Folder> folders;
    unsigned nextId = 1;
    int inotifyFd = -1;
    int controlFd = -1;
    bool quit = false;
    std::thread worker;

    // A program that ends without stopping the monitor must not end with a running thread.
    ~Monitor() {
        // Stop moves the thread out of worker, so after it there is nothing left to join.
        if (!worker.joinable()) return;
        {
            std::lock_guard guard(lock);
            quit = true;
            if (controlFd >= 0) {
                const uint64_t one = 1;
                [[maybe_unused]] const auto written = ::write(controlFd, &one, sizeof one);
            }
        }
        worker.join();
    }
};

Monitor& TheMonitor() {
    static Monitor monitor;
    return monitor;
}

// A bare name such as "a.qc" has no parent path and gives ".", which inotify can watch.
std::string FolderOf(const std::string& path) {
    const std::filesystem::path p(path);
    std::string folder = p.parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

void Wake(Monitor& m) {
    if (m.controlFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(m.controlFd, &one, sizeof one);
    }
}

// Examines the entries of the folder of wd; posts the changed ones. Lock held.
void ExamineFolder(Monitor& m, int wd) {
    // The events were read without the lock, so RemoveFile may have dropped the folder since; its
    // descriptor is then ignored.
    const auto folder = std::find_if(m.folders.begin(), m.folders.end(), [wd](const Folder& f) { return f.wd == wd; });
    if (folder == m.folders.end()) return;
    for (auto& [id, entry] : m.table) {
        if (entry.folder != folder->path) continue;
        Stamp now;
        // A file that is gone for the moment keeps its old stamp and is not reported; when it
        // comes back, it is compared with that stamp.
        if (!ReadStamp(entry.path, now) || now == entry.stamp) continue;
        // Stored before the call, so one change is reported once. Notify must not call AddFile,
        // RemoveFile or Stop: the lock is held and not recursive, and the loop is walking the
        // table.
        entry.stamp = now;
        if (entry.notify) entry.notify(id);
    }
}

// Reads the pending events of the inotify descriptor; the watch descriptors that fired are
// added to fired.
void ReadEvents(int fd, std::vector<char>& buffer, std::vector<int>& fired) {
    // Reads until nothing is left, which ends only because the descriptor is non-blocking. Each
    // watch is listed once, however many events it had.
    for (;;) {
        const ssize_t length = ::read(fd, buffer.data(), buffer.size());
        if (length <= 0) return;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            if (std::find(fired.begin(), fired.end(), event->wd) == fired.end()) fired.push_back(event->wd);
            // Records vary in length: the fixed part is followed by len bytes of name, padding
            // included. With a 16-byte head and len 16 the next record starts 32 bytes on.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

void ThreadProc(int inotifyFd, int controlFd) {
    Monitor& m = TheMonitor();
    std::vector<char> buffer(16 * 1024);
    for (;;) {
        pollfd fds[2] = {{controlFd, POLLIN, 0}, {inotifyFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, -1);
        std::vector<int> fired;
        if (ready > 0 && (fds[1].revents & POLLIN)) {
            ReadEvents(inotifyFd, buffer, fired);
            // Another program writes a file in several steps (truncate, write, close): wait until
            // the folder is quiet, so that one change gives one notice.
            for (int rounds = 0; rounds < 10; ++rounds) {
                // Each round waits up to 50 ms for more events and a quiet one ends the wait. The
                // limit of ten rounds lets a file that is written without pause still be reported.
                pollfd more{inotifyFd, POLLIN, 0};
                if (::poll(&more, 1, 50) <= 0) break;
                ReadEvents(inotifyFd, buffer, fired);
            }
        }
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            // Reading sets the eventfd's counter back to zero, however many wakes added to it;
            // left unread, poll would return at once every time.
            uint64_t count = 0;
            [[maybe_unused]] const auto got = ::read(controlFd, &count, sizeof count);
        }
        std::lock_guard guard(m.lock);
        // Tested before the entries are examined, so no notify runs once quit is set.
        if (m.quit) return;
        for (const int wd : fired) ExamineFolder(m, wd);
    }
}

// Lock held by the caller.
void WatchFolder(Monitor& m, const std::string& folder) {
    if (std::any_of(m.folders.begin(), m.folders.end(), [&](const Folder& f) { return f.path == folder; })) return;
    if (m.inotifyFd < 0) return;
    // IN_MOVED_TO covers programs that write a temporary file and rename it over the watched one.
    const int wd = ::inotify_add_watch(m.inotifyFd, folder.c_str(),
                                       IN_CLOSE_WRITE | IN_MODIFY | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_ATTRIB);
    if (wd < 0) return;  // the folder is not watched; its entries are never reported
    m.folders.push_back({folder, wd});
}

// The caller holds the lock. A joinable worker is the mark of a running monitor, so a second call
// changes nothing.
void StartLocked(Monitor& m) {
    if (m.worker.joinable()) return;
    m.inotifyFd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    m.controlFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m.quit = false;
    m.worker = std::thread(ThreadProc, m.inotifyFd, m.controlFd);
}

}  // namespace

unsigned AddFile(const std::string& path, Notify notify) {
    Monitor& m = TheMonitor();
    Stamp stamp;
    if (!ReadStamp(path, stamp)) return 0;
    std::lock_guard guard(m.lock);
    StartLocked(m);
    const unsigned id = m.nextId++;
    const std::string folder = FolderOf(path);
    m.table.emplace(id, Entry{path, folder, stamp, std::move(notify)});
    WatchFolder(m, folder);
    Wake(m);
    return id;
}

void RemoveFile(unsigned watchId) {
    Monitor& m = TheMonitor();
    bool empty = false;
    {
        std::lock_guard guard(m.lock);
        const auto it = m.table.find(watchId);
        if (it == m.table.end()) return;
        const std::string folder = it->second.folder;
        m.table.erase(it);
        // Looked up after the erase, so the entry just removed does not count. With two files open
        // from one folder, the watch goes with the second.
        const bool used = std::any_of(m.table.begin(), m.table.end(), [&](const auto& e) { return e.second.folder == folder; });
        if (!used) {
            const auto f = std::find_if(m.folders.begin(), m.folders.end(), [&](const Folder& x) { return x.path == folder; });
            if (f != m.folders.end()) {
                ::inotify_rm_watch(m.inotifyFd, f->wd);
                m.folders.erase(f);
            }
        }
        Wake(m);
        empty = m.table.empty();
    }
    // Called outside the block because Stop takes the same lock.
    if (empty) Stop();
}

bool AskReload(unsigned watchId, studio::Prompts& prompts) {
    std::string path;
    {
        Monitor& m = TheMonitor();
        std::lock_guard guard(m.lock);
        const auto it = m.table.find(watchId);
        if (it == m.table.end()) return false;
        // The path is copied so that the lock is free while the question is on screen; the worker
        // would otherwise wait for the answer.
        path = it->second.path;
    }
    const std::string text = ToUtf8FromUtf8OrCp1252(path) + "\n\n" + res::LoadString(workbench::IDS_FILE_MODIFIED_OUTSIDE);
    // Yes throws the typing away: Return, as Escape, keeps it.
    return prompts.Ask(text, studio::Buttons::YesNoDefaultNo) == studio::kAnswerYes;
}

void Stop() {
    Monitor& m = TheMonitor();
    std::thread worker;
    {
        std::lock_guard guard(m.lock);
        if (!m.worker.joinable()) {
            m.table.clear();
            return;
        }
        m.quit = true;
        Wake(m);
        // Moving the thread out under the lock makes worker unjoinable, so a second Stop returns
        // early and IsRunning says false while the join is still going on.
        worker = std::move(m.worker);
    }
    worker.join();
    std::lock_guard guard(m.lock);
    for (const Folder& f : m.folders) ::inotify_rm_watch(m.inotifyFd, f.wd);
    m.folders.clear();
    m.table.clear();
    ::close(m.inotifyFd);
    ::close(m.controlFd);
    // With -1, Wake and WatchFolder leave the closed descriptors alone until StartLocked opens new
    // ones.
    m.inotifyFd = m.controlFd = -1;
}

// A worker started without entries keeps running until Stop, or until an entry has been added and
// the last one removed.
void StartThread() {
    Monitor& m = TheMonitor();
    std::lock_guard guard(m.lock);
    StartLocked(m);
}

bool IsRunning() {
    Monitor& m = TheMonitor();
    std::lock_guard guard(m.lock);
    return m.worker.joinable();
}

}  // namespace FileWatch
