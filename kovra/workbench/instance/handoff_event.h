// The running program's side of a hand-off, on the UI thread. The service's thread posts each
// accepted path to the main frame as a HandoffEvent; the frame answers the second instance as
// soon as it takes the file, opens it once no dialog is up, and comes to the front.
#pragma once

#include <wx/event.h>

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
    void Reply(bool taken) const { reply_.Send(taken); }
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

// Takes the handed file when it is still an existing regular file, and answers the second
// instance at once, before the file is opened: an open that waits for a dialog would outlast
// the sender's wait, and both instances would open the file. True when taken.
bool TakeHandedFile(const HandoffEvent& event);

// Restores the window if it is minimised or hidden and raises it.
void BringForward(wxTopLevelWindow& frame);

}  // namespace workbench
