// What the project service asks of the main frame beyond the bars (ide::FrameLink): its
// commands, the parse of a file's functions, the editors and the keyboard focus among bars.
#pragma once

#include "kovra/project/services/frame_link.h"

namespace workbench {

class CMainFrame;

class FrameLinkImpl : public ide::FrameLink {
public:
    explicit FrameLinkImpl(CMainFrame& frame) : frame_(frame) {}

    void RunCommand(int command) override;
    void TagFile(int fileId) override;
    void QuickParseFile(int fileId) override;
    bool IsSourceOpen(const std::string& path) const override;
    void GotoLine(const std::string& path, int line) override;
    void AppendTextToSource(const std::string& path, const std::string& text) override;
    ide::ControlBar* GetFocusedBar() const override;
    void FocusBar(ide::ControlBar* bar) override;
    void ShowDesignerInFront(int barKind) override;

private:
    CMainFrame& frame_;
};

}  // namespace workbench
