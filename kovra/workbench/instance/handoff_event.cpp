#include "kovra/workbench/instance/handoff_event.h"

#include <wx/toplevel.h>

#include "kovra/support/openable_file.h"

wxDEFINE_EVENT(KOVRA_OPEN_HANDED_FILE, workbench::HandoffEvent);

namespace workbench {

OpenFileHandler PostHandoffsTo(wxEvtHandler* target) {
    return [target](const std::string& path, HandoffReply reply) {
        // Queueing is safe from the service's thread; the event owns its path and reply.
        wxQueueEvent(target, new HandoffEvent(KOVRA_OPEN_HANDED_FILE, path, std::move(reply)));
    };
}

bool TakeHandedFile(const HandoffEvent& event) {
    // The file may have changed kind since the service looked at it.
    const bool taken = IsOpenableRegularFile(event.GetPath());
    event.Reply(taken);
    return taken;
}

void BringForward(wxTopLevelWindow& frame) {
    if (frame.IsIconized()) frame.Iconize(false);
    if (!frame.IsShown()) frame.Show();
    frame.Raise();
}

}  // namespace workbench
