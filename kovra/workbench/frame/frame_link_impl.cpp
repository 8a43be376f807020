#include "kovra/workbench/frame/frame_link_impl.h"

#include "kovra/workbench/editor/source_documents.h"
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
