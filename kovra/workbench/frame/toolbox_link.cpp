/*
 * Keeps one process-wide pointer to the toolbox, null until set, never deleted here.
 */
#include "kovra/workbench/frame/toolbox_link.h"

namespace workbench {
namespace {
ToolBoxLink* theToolBox = nullptr;
}

ToolBoxLink* TheToolBox() { return theToolBox; }
void SetTheToolBox(ToolBoxLink* toolbox) { theToolBox = toolbox; }

}  // namespace workbench
