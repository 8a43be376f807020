// Where the change notifications find the bars, the main frame and its dialogs. The main frame
// registers its bars when it creates them and takes them out before destroying them; tests
// register recording stand-ins. A kind without a registered bar is skipped.
#pragma once

#include "kovra/project/services/bar_interfaces.h"
#include "kovra/project/services/edit_dialogs.h"
#include "kovra/project/services/frame_link.h"

namespace ide {

namespace bars {

// Registers the bar under its kind, replacing an earlier bar of that kind.
void Register(ControlBar* bar);
// Takes the bar out wherever it is registered.
void Unregister(ControlBar* bar);
// The bar of the kind; null when none is registered.
ControlBar* OfKind(int kind);

// The bars the notifications reach, typed; null when not registered.
ProjectTreeBar* ResourceTree();
ProjectTreeBar* SourceTree();
FormDesignerBar* FormDesigner();
MenuDesignerBar* MenuDesigner();
PropertiesViewBar* Inspector();

}  // namespace bars

// Not owned; null takes the frame or dialogs out, leaving stand-ins that do nothing, cancel
// every dialog and report no open editor and no focused bar.
void SetFrameLink(FrameLink* frame);
FrameLink& Frame();
void SetEditDialogs(EditDialogs* dialogs);
EditDialogs& Dialogs();

// Takes every bar, the frame and the dialogs out.
void ClearRegistry();

}  // namespace ide
