// The designers' side of the object clipboard: the text of copied objects, and reading a
// clipboard text back into objects to paste. Only the expected shapes are pasted; everything
// else read from the text is thrown away and its ids given back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kovra/designers/form/control_tracker.h"
#include "kovra/model/core/xml_form.h"

namespace designers {

// The text of a clipboard container holding copies of the objects, in order. The objects stay
// where they are.
std::string CopyText(const std::vector<const ui::Defined*>& objects);

// Whether the text looks like an object tree at all.
bool HoldsObjectText(const std::string& text);

// The container read from the text; null when the text is no object tree or its root is no
// clipboard container (whatever was read is released). With names, the names the objects were
// copied with are entered there (the objects read have new ones).
std::unique_ptr<ui::Defined> ReadClipboardContainer(const std::string& text, ui::WrittenNames* names = nullptr);

// Gives back the ids of the object and its subtree, then deletes it. Ids that an object of the
// project still holds stay taken.
void DiscardTree(std::unique_ptr<ui::Defined> object, const ObjectResolver& resolve);

// A control that may be pasted: a drawable control without children, with a valid name and a
// sane rectangle.
bool IsPastableControl(const ui::Defined& object);

// Pastes the container's controls into the form, each moved off an occupied point, and
// announces each one; returns their ids in order. Takes no checkpoint of its own. A control takes
// back the name it was copied with (names) when that is a good name that no object of the form's
// project holds, so that a control cut and pasted keeps its name and the handlers written for it;
// otherwise (the copied control is still there, say) it keeps the new name it was read with.
std::vector<int> PasteControls(std::unique_ptr<ui::Defined> container, ui::Defined& form,
                               const ObjectResolver& resolve, const ui::WrittenNames& names = {});

// Whether every child of the container is a menu or a menu item.
bool HoldsOnlyMenuObjects(const ui::Defined& container);
// Pastes menus (with their items) into the bar and loose items at the end of the bar's first
// menu, announcing each pasted object; returns their ids in order.
std::vector<int> PasteMenuObjects(std::unique_ptr<ui::Defined> container, ui::Defined& menuBar,
                                  const ObjectResolver& resolve);

}  // namespace designers
