// The program's registered window messages: custom event types whose events carry their values
// by value, so a sender never has to keep a buffer alive for the receiver. Windows and threads
// post them to the main frame (threads with wxQueueEvent); the frame handles them.
#pragma once

#include <memory>
#include <string>

#include <wx/event.h>

namespace ui {
class Symbol;
}

namespace workbench {

// One event class for all of them; each message uses the fields it names.
class FrameMessageEvent : public wxCommandEvent {
public:
    explicit FrameMessageEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCommandEvent(type, id) {}
    wxEvent* Clone() const override { return new FrameMessageEvent(*this); }

    std::string path;   // GOTOSYMBOL: the file
    int line = 0;       // GOTOSYMBOL: 1-based line
    int column = 0;     // GOTOSYMBOL: 1-based column, 0 for the start of the line
    int objectId = 0;   // TAGFILE, ACTIVEFORM
    int sender = 0;     // ACTIVEFORM: the sender kind
    std::shared_ptr<const ui::Symbol> symbol;  // ADD_HANDLER: the event's own copy
};

// "GOTOSYMBOL": open path and put the caret on line and column.
wxDECLARE_EVENT(EVT_KOVRA_GOTOSYMBOL, FrameMessageEvent);
// "TAGFILE": parse the functions of the file node objectId.
wxDECLARE_EVENT(EVT_KOVRA_TAGFILE, FrameMessageEvent);
// "ADD_HANDLER": append the handler stub of symbol to its form's source.
wxDECLARE_EVENT(EVT_KOVRA_ADD_HANDLER, FrameMessageEvent);
// "ACTIVEFORM": select the form objectId in every bar but the sender's.
wxDECLARE_EVENT(EVT_KOVRA_ACTIVEFORM, FrameMessageEvent);
// "CMD_SHOWVISUALDESIGNER": show the form designer bar.
wxDECLARE_EVENT(EVT_KOVRA_SHOWVISUALDESIGNER, FrameMessageEvent);
// "CMD_RUNUNITTESTS": run the verification suite.
wxDECLARE_EVENT(EVT_KOVRA_RUNUNITTESTS, FrameMessageEvent);
// "KOVRA_NOTIFY_ESCAPE" and the single-instance hand-off have event classes of their own
// (escape_event.h, instance/handoff_event.h).

// Posts a message to the program's main frame (any thread); nothing when there is no frame.
void PostToFrame(const FrameMessageEvent& event);
// Shorthands of the common senders.
void PostGotoSymbol(const std::string& path, int line, int column = 0);

// The window PostToFrame reaches; the main frame sets itself and clears itself when it goes.
void SetMessageTarget(wxEvtHandler* frame);
wxEvtHandler* MessageTarget();

}  // namespace workbench
