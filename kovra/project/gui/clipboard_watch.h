// Notices when any program takes the system clipboard, without asking the clipboard itself:
// a private connection to the X server is told of every new owner of the CLIPBOARD selection
// (the XFixes extension), and the event loop wakes when it has news.
#pragma once

#include <memory>

class ClipboardWatch {
public:
    // Null when there is no X server or it lacks the extension; changes then go unnoticed.
    static std::unique_ptr<ClipboardWatch> Open();
    ~ClipboardWatch();

    ClipboardWatch(const ClipboardWatch&) = delete;
    ClipboardWatch& operator=(const ClipboardWatch&) = delete;

    // How many times the clipboard has changed hands since the watch began.
    unsigned long Changes() const;

private:
    struct Impl;
    explicit ClipboardWatch(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
