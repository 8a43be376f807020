#include "kovra/workbench/frame/frame_link_impl.h"

#include <utility>

#include <wx/aui/auibook.h>
#include <wx/weakref.h>

#include "kovra/project/services/control_bar.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/bar_host.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {

void FrameLinkImpl::RunCommand(int command) { frame_.RunCommand(command); }

void FrameLinkImpl::TagFile(int fileId) { frame_.Documents().TagFile(fileId); }

void FrameLinkImpl::QuickParseFile(int fileId) { frame_.Documents().QuickParseFile(fileId); }

bool FrameLinkImpl::IsSourceOpen(const std::string& path) const { return frame_.Documents().IsSourceOpen(path); }

void FrameLinkImpl::GotoLine(const std::string& path, int line) { frame_.Documents().GotoLine(path, line); }

void FrameLinkImpl::AppendTextToSource(const std::string& path, const std::string& text) {
    frame_.Documents().AppendTextToSource(path, text);
}

ide::ControlBar* FrameLinkImpl::GetFocusedBar() const {
    BarPane* pane = BarPaneOf(wxWindow::FindFocus());
    // The toolbox is no edit-capable bar.
    return pane ? pane->Bar() : nullptr;
}

void FrameLinkImpl::ShowDesignerInFront(int barKind) {
    BarSlot designer = BarSlot::FormDesigner;
    BarSlot other = BarSlot::MenuDesigner;
    if (barKind == ide::kMenuDesignerBar)
        std::swap(designer, other);
    else if (barKind != ide::kFormDesignerBar)
        return;
    BarHost& bars = frame_.Bars();
    const BarLayout& layout = bars.Layout();
    // A designer in a group of its own is in sight already; one in an auto-hidden group would
    // slide out over the editors at every click in the tree.
    if (!layout.IsShown(designer) || !layout.IsShown(other) || layout.GroupOf(designer) != layout.GroupOf(other) ||
        layout.IsAutoHidden(designer) || layout.ActiveIn(layout.GroupOf(designer)) == designer)
        return;
    // The notebook gives the page it brings forward the focus; the developer is still where the
    // object was picked. (A focus on the page going behind is not given back: the notebook would
    // bring that page forward again.)
    const wxWeakRef<wxWindow> focus(wxWindow::FindFocus());
    const wxAuiNotebook* book = bars.GroupBook(layout.GroupOf(designer));
    bars.Activate(designer, false);
    if (focus && wxWindow::FindFocus() != focus.get() && !(book && book->IsDescendant(focus.get()))) focus->SetFocus();
}

void FrameLinkImpl::FocusBar(ide::ControlBar* bar) {
    for (int i = 0; i < kBarSlotCount; ++i) {
        BarPane* pane = frame_.Bars().Pane(static_cast<BarSlot>(i));
        if (pane && pane->Bar() == bar) {
            pane->Content()->SetFocus();
            return;
        }
    }
}

}  // namespace workbench
