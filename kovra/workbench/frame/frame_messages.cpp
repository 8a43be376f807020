// The main frame's handlers of the program's window messages, the key watch that ends a
// Ctrl+Tab walk, and the watch of mouse presses that take a value pending in the inspector first.
#include <wx/eventfilter.h>

#include "kovra/model/core/symbol.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/instance/handoff_event.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/escape_event.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/press_takes_pending_edit.h"
#include "kovra/workbench/frame/toolbox_link.h"
#include "kovra/workbench/frame/verification_hook.h"
#include "kovra/workbench/frame/window_messages.h"

namespace workbench {
namespace {

// Sees the key releases of every window, which do not travel up to the frame.
class CtrlReleaseFilter : public wxEventFilter {
public:
    explicit CtrlReleaseFilter(CMainFrame& frame, std::function<void()> released)
        : released_(std::move(released)) {
        wxEvtHandler::AddFilter(this);
    }
    ~CtrlReleaseFilter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_KEY_UP && static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_CONTROL)
            released_();
        return Event_Skip;
    }

private:
    std::function<void()> released_;
};

// The toolbox lies under the mouse when the window there is the toolbox, lies in it, or holds
// it (the tab group it is a tab of).
bool ToolBoxUnderMouse(CMainFrame& frame) {
    BarPane* toolbox = frame.Bars().Pane(BarSlot::ToolBox);
    const wxPoint mouse = wxGetMousePosition();
    for (wxWindow* window = toolbox; window && window != &frame; window = window->GetParent())
        if (window->IsShownOnScreen() && window->GetScreenRect().Contains(mouse)) return true;
    return false;
}

void OnNotifyEscape(CMainFrame& frame) {
    ToolBoxLink* toolbox = TheToolBox();
    BarPane* pane = frame.Bars().Pane(BarSlot::ToolBox);
    // A tab of a group counts as visible whether or not it is the group's front tab: Escape
    // over the Project tab of the group that also holds the toolbox resets its tool.
    if (!toolbox || !pane || !frame.Bars().IsShown(BarSlot::ToolBox)) return;
    // Escape in any bar of the toolbox's tab group (the Project tree in front of it, say) is
    // meant for the armed tool as well.
    const BarPane* focused = BarPaneOf(wxWindow::FindFocus());
    const BarLayout& layout = frame.Bars().Layout();
    const bool sameGroup = focused && layout.IsShown(focused->Slot()) &&
                           layout.GroupOf(focused->Slot()) == layout.GroupOf(BarSlot::ToolBox);
    if (sameGroup || ToolBoxUnderMouse(frame)) toolbox->SelectNone();
}

}  // namespace

void CMainFrame::InstallMessages() {
    Bind(EVT_KOVRA_GOTOSYMBOL, [this](FrameMessageEvent& event) {
        std::string path = event.path;
        studio_.ResolveSourcePath(path);
        documents_->OpenAt(path, event.line, event.column);
    });
    Bind(EVT_KOVRA_TAGFILE, [this](FrameMessageEvent& event) { documents_->TagFile(event.objectId); });
    Bind(EVT_KOVRA_ADD_HANDLER, [this](FrameMessageEvent& event) {
        if (event.symbol) studio_.GenerateEventHandler(*event.symbol);
    });
    Bind(EVT_KOVRA_ACTIVEFORM,
         [](FrameMessageEvent& event) { ide::NotifyObjectSelected(event.objectId, event.sender); });
    Bind(EVT_KOVRA_SHOWVISUALDESIGNER, [this](FrameMessageEvent&) {
        if (bars_->IsTabOfGroup(BarSlot::FormDesigner))
            bars_->Show(BarSlot::FormDesigner);
        else
            bars_->Activate(BarSlot::FormDesigner, false);
    });
    Bind(EVT_KOVRA_RUNUNITTESTS, [this](FrameMessageEvent&) {
        if (const auto& run = VerificationRunner())
            run(*this);
        else
            GetLog().Write("The verification suite is not part of this build");
    });
    Bind(KOVRA_NOTIFY_ESCAPE, [this](EscapeNotifyEvent&) { OnNotifyEscape(*this); });
    Bind(KOVRA_OPEN_HANDED_FILE, [this](HandoffEvent& event) {
        // A frame on its way out would drop the file with the rest of what waits: the other
        // start is told no and opens the file itself.
        if (askingToClose_ || closed_) {
            event.Reply(false);
            return;
        }
        if (!TakeHandedFile(event)) return;
        // A hand-off that comes while a question is up must not open a page in the list that the
        // question's loop walks: it waits for the main loop.
        gate_->Later(
            [this, path = event.GetPath()] {
                // As every other way out of an inspector row, the file takes a value typed there
                // first; refused, the file still opens, for it must not be lost, but the keys go
                // back to the row's editor with the typing and the balloon.
                const bool refused = !studio_.TakePendingEdits();
                if (OpenOutsideFile(path)) BringForward(*this);
                if (ide::PropertiesViewBar* inspector = ide::bars::Inspector(); refused && inspector)
                    inspector->GiveKeysBackToPendingEdit();
            },
            MainLoopGate::Reach::IdlePoint);
    });
    keyFilter_ = std::make_unique<CtrlReleaseFilter>(*this, [this] { CtrlReleased(); });
    pressFilter_ = std::make_unique<PressTakesPendingEdit>(*this, [this] { return closed_ || studio_.TakePendingEdits(); });
}

}  // namespace workbench
