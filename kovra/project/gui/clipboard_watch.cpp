/*
 * Counts the owner changes of the CLIPBOARD selection on an X connection of its own. Open
 * subscribes through XFixes and hands the connection's descriptor to the event loop; OnReadWaiting
 * then drains the events into the counter that Changes reports.
 */
#include "kovra/project/gui/clipboard_watch.h"

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

struct ClipboardWatch::Impl : wxEventLoopSourceHandler {
    Display* display = nullptr;
    int eventBase = 0;
    unsigned long changes = 0;
    std::unique_ptr<wxEventLoopSource> source;

    ~Impl() override {
        // The loop must stop watching the descriptor before XCloseDisplay closes it.
        source.reset();
        if (display) XCloseDisplay(display);
    }
    void OnReadWaiting() override {
        // One read can queue several events inside Xlib, after which the descriptor no longer
        // signals, so the queue is emptied in full.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == eventBase + XFixesSelectionNotify) ++changes;
        }
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}
};

std::unique_ptr<ClipboardWatch> ClipboardWatch::Open() {
    auto impl = std::make_unique<Impl>();
    impl->display = XOpenDisplay(nullptr);
    if (!impl->display) return nullptr;
    int errorBase = 0;
    if (!XFixesQueryExtension(impl->display, &impl->eventBase, &errorBase)) return nullptr;
    const Atom clipboard = XInternAtom(impl->display, "CLIPBOARD", False);
    XFixesSelectSelectionInput(impl->display, DefaultRootWindow(impl->display), clipboard,
                               XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask |
                                   XFixesSelectionClientCloseNotifyMask);
    // Xlib buffers requests; without the flush the subscription could stay unsent while the loop
    // waits for events.
    XFlush(impl->display);
    // The source keeps a raw pointer to the Impl, which stays valid because only the owning
    // unique_ptr moves.
    impl->source.reset(
        wxEventLoopBase::AddSourceForFD(ConnectionNumber(impl->display), impl.get(), wxEVENT_SOURCE_INPUT));
    if (!impl->source) return nullptr;
    return std::unique_ptr<ClipboardWatch>(new ClipboardWatch(std::move(impl)));
}

ClipboardWatch::ClipboardWatch(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

ClipboardWatch::~ClipboardWatch() = default;

unsigned long ClipboardWatch::Changes() const {
    // Events that came in while no event loop ran are read now.
    impl_->OnReadWaiting();
    return impl_->changes;
}
