/*
 * Keeps one process-wide target pointer behind a mutex and queues copies of messages to it.
 * SetMessageTarget sets or clears the pointer; PostToFrame clones the event onto that handler's
 * queue, so the sender returns before it is handled.
 */
#include "kovra/workbench/frame/window_messages.h"

#include <atomic>
#include <mutex>

namespace workbench {

wxDEFINE_EVENT(EVT_KOVRA_GOTOSYMBOL, FrameMessageEvent);
wxDEFINE_EVENT(EVT_KOVRA_TAGFILE, FrameMessageEvent);
wxDEFINE_EVENT(EVT_KOVRA_ADD_HANDLER, FrameMessageEvent);
wxDEFINE_EVENT(EVT_KOVRA_ACTIVEFORM, FrameMessageEvent);
wxDEFINE_EVENT(EVT_KOVRA_SHOWVISUALDESIGNER, FrameMessageEvent);
wxDEFINE_EVENT(EVT_KOVRA_RUNUNITTESTS, FrameMessageEvent);

namespace {
// Guards the target against a worker posting while the frame is going away.
std::mutex targetLock;
wxEvtHandler* target = nullptr;
}  // namespace

void SetMessageTarget(wxEvtHandler* frame) {
    std::lock_guard<std::mutex> hold(targetLock);
    target = frame;
}

wxEvtHandler* MessageTarget() {
    std::lock_guard<std::mutex> hold(targetLock);
    return target;
}

void PostToFrame(const FrameMessageEvent& event) {
    std::lock_guard<std::mutex> hold(targetLock);
    // Queued under the lock: a SetMessageTarget(nullptr) on another thread waits until the clone
    // is queued. The queue owns the clone.
    if (target) wxQueueEvent(target, event.Clone());
}

void PostGotoSymbol(const std::string& path, int line, int column) {
    FrameMessageEvent event(EVT_KOVRA_GOTOSYMBOL);
    event.path = path;
    event.line = line;
    event.column = column;
    PostToFrame(event);
}

}  // namespace workbench
