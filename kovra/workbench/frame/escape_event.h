// The notice that puts the toolbox back on its "None" tool. The docking bars post it when the
// Escape key reaches them and the form designer after a toolbox drop; the main frame resets the
// toolbox only while the toolbox is visible and has the focus or lies under the mouse.
//
// The event type is the meaning: no number travels with it that another message could carry.
// The event says why it was sent, for the log and for tests.
#pragma once

#include <wx/event.h>

namespace workbench {

enum class EscapeReason { EscapeKey, ToolDropped };

class EscapeNotifyEvent : public wxEvent {
public:
    EscapeNotifyEvent(wxEventType type, EscapeReason reason) : wxEvent(0, type), reason_(reason) {}
    EscapeReason GetReason() const { return reason_; }
    wxEvent* Clone() const override { return new EscapeNotifyEvent(*this); }

private:
    EscapeReason reason_;
};

}  // namespace workbench

wxDECLARE_EVENT(KOVRA_NOTIFY_ESCAPE, workbench::EscapeNotifyEvent);

namespace workbench {

// Posts the notice to the frame (or any handler); safe from the UI thread only.
inline void PostNotifyEscape(wxEvtHandler* frame, EscapeReason reason) {
    if (frame) wxQueueEvent(frame, new EscapeNotifyEvent(KOVRA_NOTIFY_ESCAPE, reason));
}

}  // namespace workbench
