// The Standard toolbar: its buttons in the developer's order, and the Customize Toolbar command
// that chooses which show and where (the profile keeps the choice).
#include <wx/artprov.h>
#include <wx/rearrangectrl.h>
#include <wx/toolbar.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/toolbar_layout.h"

namespace workbench {

const std::vector<ToolbarButton>& StandardToolbarButtons() {
    using namespace cmd;
    static const std::vector<ToolbarButton> buttons{
        {kProjectNew, "New Project", wxART_NEW},    {kProjectOpen, "Open Project", wxART_FILE_OPEN},
        {kProjectSave, "Save Project", wxART_FILE_SAVE}, {0, "Separator", ""},
        {kEditCut, "Cut", wxART_CUT},               {kEditCopy, "Copy", wxART_COPY},
        {kEditPaste, "Paste", wxART_PASTE},         {kEditUndo, "Undo", wxART_UNDO},
        {kEditRedo, "Redo", wxART_REDO},            {0, "Separator", ""},
        {kBuild, "Build", wxART_EXECUTABLE_FILE},   {kFindInFiles, "Find In Files", wxART_FIND},
    };
    return buttons;
}

namespace {

ToolbarLayout SavedLayout() {
    const int count = static_cast<int>(StandardToolbarButtons().size());
    return ToolbarLayout::Parse(GetProfile().ReadString(kToolbarSection, kToolbarEntry, ""), count);
}

void CustomizeToolbar(CMainFrame& frame) {
    const auto& buttons = StandardToolbarButtons();
    wxArrayString labels;
    for (const ToolbarButton& button : buttons) labels.Add(button.command ? button.label : "--------");
    const std::vector<int> current = SavedLayout().Order();
    wxArrayInt order;
    for (int entry : current) order.Add(entry);
    wxRearrangeDialog dialog(&frame, "Choose the buttons of the Standard toolbar and their order.",
                             "Customize Toolbar", order, labels);
    if (dialog.ShowModal() != wxID_OK) return;
    std::vector<int> chosen(dialog.GetOrder().begin(), dialog.GetOrder().end());
    const ToolbarLayout layout = ToolbarLayout::FromOrder(chosen, static_cast<int>(buttons.size()));
    GetProfile().WriteString(kToolbarSection, kToolbarEntry, layout.Format());
    frame.FillToolbar();
}

}  // namespace

void CMainFrame::FillToolbar() {
    wxToolBar* toolbar = GetToolBar();
    if (!toolbar) return;
    toolbar->ClearTools();
    const wxSize size(16, 16);
    const auto& buttons = StandardToolbarButtons();
    for (int index : SavedLayout().Shown()) {
        const ToolbarButton& button = buttons[index];
        if (button.command == 0) {
            toolbar->AddSeparator();
            continue;
        }
        const wxBitmap art = wxArtProvider::GetBitmap(button.art, wxART_TOOLBAR, size);
        // Find in Files carries the check mark of a running search.
        const wxItemKind kind = button.command == cmd::kFindInFiles ? wxITEM_CHECK : wxITEM_NORMAL;
        toolbar->AddTool(WxIdOf(button.command), button.label, art, button.label, kind);
    }
    toolbar->Realize();
}

void AddToolbarCommands(CMainFrame& frame) {
    frame.AddCommand(cmd::kCustomizeToolbar, [&frame] { CustomizeToolbar(frame); });
}

}  // namespace workbench
