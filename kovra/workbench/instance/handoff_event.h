// The running program's side of a hand-off, on the UI thread. The service's thread posts each
// accepted path to the main frame as a HandoffEvent; the frame opens the file, answers the
// second instance and comes to the front.
#pragma once

#include <wx/event.h>

#include <functional>
#include <string>

#include "kovra/workbench/instance/kovra_service.h"

class wxTopLevelWindow;

namespace workbench {

class HandoffEvent : public wxEvent {
public:
    HandoffEvent(wxEventType type, std::string path, HandoffReply reply)
        : wxEvent(0, type), path_(std::move(path)), reply_(std::move(reply)) {}
    const std::string& GetPath() const { return path_; }
    // Answers the second instance; without an answer it opens the file itself after its wait.
    void Reply(bool opened) const { reply_.Send(opened); }
    wxEvent* Clone() const override { return new HandoffEvent(*this); }

private:
    std::string path_;
    HandoffReply reply_;
};

}  // namespace workbench

wxDECLARE_EVENT(KOVRA_OPEN_HANDED_FILE, workbench::HandoffEvent);

namespace workbench {

// The service's handler that queues each hand-off to target (the main frame). The frame must
// stop the service before it is destroyed.
OpenFileHandler PostHandoffsTo(wxEvtHandler* target);

// What the frame does with a hand-off: open the path as a document through open, answer, and
// when the file was taken, restore the window if it is minimised or hidden and raise it.
void OpenHandedFile(wxTopLevelWindow& frame, const HandoffEvent& event,
                    const std::function<bool(const std::string&)>& open);

}  // namespace workbench
