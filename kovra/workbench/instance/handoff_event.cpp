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

void OpenHandedFile(wxTopLevelWindow& frame, const HandoffEvent& event,
                    const std::function<bool(const std::string&)>& open) {
    // The file may have changed kind since the service looked at it.
    const bool opened = IsOpenableRegularFile(event.GetPath()) && open && open(event.GetPath());
    event.Reply(opened);
    if (!opened) return;
    if (frame.IsIconized()) frame.Iconize(false);
    if (!frame.IsShown()) frame.Show();
    frame.Raise();
}

}  // namespace workbench
