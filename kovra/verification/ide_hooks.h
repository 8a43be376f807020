// The hooks through which the verification fixtures reach the running program's bars. They act
// on the live windows on the user-interface thread and look every object up again by id.
#pragma once

#include <string>

#include <wx/gdicmn.h>

#include "kovra/model/core/defined.h"

struct ErrorInfo;

namespace ide {

// Builds the current project; true when the build succeeded. The error record receives the
// first error.
bool Build(ErrorInfo& error);

namespace SourceView {
// Shows and activates the project source tree bar and gives it the focus.
void Activate();
// Saves every open source document that is modified and not read-only.
void SaveAll();
// Whether the current project's file tree holds an object of exactly that name.
bool IsHandleDefined(const std::string& name);
}  // namespace SourceView

namespace ResourceView {
// Selects the resource tree's node of the id without announcing it; false when there is none.
bool Select(int id);
// The text of the node of the id; empty when there is none.
std::string ItemText(int id);
// The node's whole-row rectangle in screen coordinates; false when there is none.
bool ItemScreenRect(int id, wxRect& rect);
// The object of the current project's resource tree with that name; null when none.
ui::Defined* FindByName(const std::string& name);
// Whether the tree shows a node for the id.
bool HasNode(int id);
}  // namespace ResourceView

namespace FormDesigner {
// Adds the object's tracker to the designer's selection; false when the designer does not show
// the object.
bool Select(int id);
}  // namespace FormDesigner

namespace PropertyView {
// Whether the inspector has an enabled row for the property (sub-rows searched too).
bool IsPropertyEnabled(int propId);
// Picks the n-th entry of the row's drop-down list; false when there is no row.
bool ChooseValue(int propId, int n);
// Clicks the button at the right end of the named row; false when there is no row.
bool ClickButton(const std::string& rowName);
// Types a value into the row and presses Enter; false when there is no row.
bool TypeProperty(int propId, const std::string& text);
}  // namespace PropertyView

}  // namespace ide

namespace verification {
// Chooses the n-th command (1-based) of the context menu of the object's node in the project
// resource tree, by the mouse and the keyboard, and waits until it has run; false when there is
// no such node or the menu did not open in time.
bool ChooseContextCommand(int id, int n);
// Whether a property of the object is visible (its hidden attribute is clear).
bool IsPropertyVisible(const ui::Defined* object, int propId);
}  // namespace verification
