// What the main frame's docking bars show. The frame owns the seven panes and their layout; the
// content of a pane is made by a factory that the application registers before the frame is
// created, so that the workbench never includes the designers that sit above it. A pane whose
// factory is missing shows an empty panel.
#pragma once

#include <functional>

class wxWindow;

namespace workbench {
class SourceDocuments;
}

namespace workbench {

// The seven docking bars, in the order of their panes and of the View menu.
enum class BarSlot { Project, Source, ToolBox, FormDesigner, MenuDesigner, Inspection, Output };
inline constexpr int kBarSlotCount = 7;

// Makes the content window of a bar as a child of parent (wx owns it through its parent). Every
// content but the toolbox's also implements ide::ControlBar (or one of its typed sub-interfaces),
// which the frame registers with ide::bars when the pane is made and takes out before it goes.
using BarContentFactory = std::function<wxWindow*(wxWindow* parent)>;

void SetBarContentFactory(BarSlot slot, BarContentFactory factory);

// A content whose costly windows wait until its bar is first shown, so that the program starts
// without making what nobody sees yet. The content itself exists from the start and is the bar
// the registry knows: until its windows are made it keeps what it is told and shows it once they
// are, and an operation that needs them makes them at once.
class MadeWhenShown {
public:
    virtual ~MadeWhenShown() = default;
    // Makes the windows when they are not made yet; the bar's pane calls it each time it is shown.
    virtual void MakeShownWindows() = 0;
};
// The registered factory; an empty function when none is.
const BarContentFactory& BarContentFactoryOf(BarSlot slot);

// Makes the editor toolbar's drop-down buttons (the project's forms and the active file's
// functions) as a child of parent; the frame shows them on a toolbar of their own when one is
// registered.
using EditorToolbarFactory = std::function<wxWindow*(wxWindow* parent, SourceDocuments& documents)>;
void SetEditorToolbarFactory(EditorToolbarFactory factory);
const EditorToolbarFactory& EditorToolbarFactoryOf();

}  // namespace workbench
