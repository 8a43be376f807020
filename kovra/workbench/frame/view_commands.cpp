// The View commands: showing, hiding and activating the docking bars, and the default layout.
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"

namespace workbench {
namespace {

// One docking bar with its two View commands. AddViewCommands registers both from the row, so a
// further bar of this kind needs a row here and no code of its own.
struct BarCommand {
    int toggle;
    int activate;
    BarSlot bar;
    bool focus;  // the activation gives the bar the keyboard focus
};

// The toolbox is the one row that does not ask for the focus.
const BarCommand kBarCommands[] = {
    {cmd::kToggleProject, cmd::kActivateProject, BarSlot::Project, true},
    {cmd::kToggleSource, cmd::kActivateSource, BarSlot::Source, true},
    {cmd::kToggleToolBox, cmd::kActivateToolBox, BarSlot::ToolBox, false},
    {cmd::kToggleFormDesigner, cmd::kActivateFormDesigner, BarSlot::FormDesigner, true},
    {cmd::kToggleMenuDesigner, cmd::kActivateMenuDesigner, BarSlot::MenuDesigner, true},
    {cmd::kToggleInspection, cmd::kActivateInspection, BarSlot::Inspection, true},
    {cmd::kToggleOutput, cmd::kActivateOutput, BarSlot::Output, true},
};

// Activates the bar first and moves the focus afterwards, because for two bars it belongs to a
// window inside: the build pane of the Output bar and the tree of a project tree bar. With focus
// false neither step is taken.
void ActivateBar(CMainFrame& frame, BarSlot bar, bool focus) {
    frame.Bars().Activate(bar, focus);
    // The Output bar's focus goes to its Build pane.
    if (bar == BarSlot::Output && focus)
        if (COutputBar* output = frame.Output()) output->BuildPane()->SetFocus();
    // The tree is recognized by the bar's type, not its slot; for other bars the cast gives null
    // and nothing more happens.
    if (ide::ControlBar* kind = frame.Bars().Pane(bar)->Bar()) {
        if (auto* tree = dynamic_cast<ide::ProjectTreeBar*>(kind); tree && focus) tree->FocusTreeControl();
    }
}

}  // namespace

void AddViewCommands(CMainFrame& frame) {
    for (const BarCommand& command : kBarCommands) {
        // The handlers run long after this loop, so they capture copies of the row's values. The
        // frame is captured by reference and has to outlive its commands.
        const BarSlot bar = command.bar;
        // The check mark is read from the registry at each update, so it also follows a bar shown
        // or hidden by other means.
        frame.AddCommand(
            command.toggle, [&frame, bar] { frame.Bars().Toggle(bar); },
            [&frame, bar](wxUpdateUIEvent& event) { event.Check(frame.Bars().IsShown(bar)); });
        const bool focus = command.focus;
        frame.AddCommand(command.activate, [&frame, bar, focus] { ActivateBar(frame, bar, focus); });
    }
    // The registry arranges the docking bars; the two toolbars are docked by the frame's own calls
    // after it.
    frame.AddCommand(cmd::kDefaultLayout, [&frame] {
        frame.Bars().ApplyDefaultLayout();
        frame.DockStandardToolbar();
        frame.DockEditorToolbar();
    });
    // No flag is kept here: both the switch and the check mark ask the frame for the current
    // state.
    frame.AddCommand(
        cmd::kToggleToolbar,
        [&frame] { frame.ShowStandardToolbar(!frame.IsStandardToolbarShown()); },
        [&frame](wxUpdateUIEvent& event) { event.Check(frame.IsStandardToolbarShown()); });
    frame.AddCommand(
        cmd::kToggleStatusBar,
        [&frame] {
            frame.GetStatusBar()->Show(!frame.GetStatusBar()->IsShown());
            // Showing or hiding the status bar does not lay the frame out again by itself; the
            // size event makes the contents take up or give back its space.
            frame.SendSizeEvent();
        },
        [&frame](wxUpdateUIEvent& event) { event.Check(frame.GetStatusBar() && frame.GetStatusBar()->IsShown()); });
    // The zoom belongs to FormDesigner as a whole, not to a frame, so these handlers capture
    // nothing. It switches between 1 and 2, and a value other than 1 goes back to 1.
    frame.AddCommand(
        cmd::kMagnify, [] { ide::FormDesigner::SetZoom(ide::FormDesigner::Zoom() == 1 ? 2 : 1); },
        [](wxUpdateUIEvent& event) { event.Check(ide::FormDesigner::Zoom() == 2); });
}

}  // namespace workbench
