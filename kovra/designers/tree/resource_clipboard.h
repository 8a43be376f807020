// The clipboard side of the resource tree, as plain code over the model: the text of copied
// objects, and the check of what a paste may add to a folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ui {
class Defined;
}

namespace designers {

// The object-tree text of a clipboard container holding the objects; the objects stay where
// they are in the model.
std::string ClipboardTextOf(const std::vector<ui::Defined*>& objects);

// Takes out of the read container the objects that may enter the folder: a string resource into
// a strings folder, a bitmap resource into a bitmaps folder, each with exactly the properties of
// its kind, of the right types and with values its own checks accept, and no children. What is
// refused is destroyed and its ids go back to the pool (unless a live object still holds them).
std::vector<std::unique_ptr<ui::Defined>> TakePastableResources(ui::Defined& container, const ui::Defined& folder);

}  // namespace designers
