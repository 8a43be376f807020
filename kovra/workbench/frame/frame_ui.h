// The windows' side of the project service (studio::Ui): message boxes, the project file
// dialogs, the editors, the recent-project list and the bars' notifications, all answered by
// the main frame. Tests hand in scripted prompts and dialogs instead of the modal ones.
#pragma once

#include <memory>

#include "kovra/project/studio_ui.h"

namespace workbench {

class CMainFrame;

class FrameUi : public studio::RecentProjects, public studio::BarNotifications {
public:
    FrameUi(CMainFrame& frame, studio::Prompts* prompts, studio::FileDialogs* dialogs);
    ~FrameUi() override;

    studio::Ui AsUi();
    studio::Prompts& Prompts() { return *prompts_; }

    // studio::RecentProjects
    void Add(const std::string& projectPath) override;
    // studio::BarNotifications
    void ShowProjectTrees() override;
    void ClearBars() override;
    bool TakePendingEdits() override;

private:
    CMainFrame& frame_;
    std::unique_ptr<studio::Prompts> ownPrompts_;
    std::unique_ptr<studio::FileDialogs> ownDialogs_;
    studio::Prompts* prompts_;
    studio::FileDialogs* dialogs_;
};

// The modal ones, over the frame.
std::unique_ptr<studio::Prompts> MakeMessageBoxes(wxWindow* parent);
std::unique_ptr<studio::FileDialogs> MakeFileDialogs(wxWindow* parent);

}  // namespace workbench
