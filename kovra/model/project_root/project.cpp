/*
 * Builds the fixed skeleton of a project, two root nodes with their folders, and looks objects up
 * across both trees. The roots own the folders; the typed members are plain pointers into them.
 */
#include "kovra/model/project_root/project.h"

#include <memory>

#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/icon.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_files.h"

namespace {

// Hands the node to its parent and keeps a typed, non-owning pointer to it.
template <class T>
T* Adopt(ui::Defined& parent, std::unique_ptr<T> node) {
    // Taken before the move, which leaves node empty.
    T* kept = node.get();
    parent.AddChild(std::move(node));
    return kept;
}

}  // namespace

project::project() {
    icon_ = Adopt(appRes_, std::make_unique<ui::Icon>());
    forms_ = Adopt(appRes_, std::make_unique<ui::Forms>());
    bitmaps_ = Adopt(appRes_, std::make_unique<ui::ResBitmaps>());
    strings_ = Adopt(appRes_, std::make_unique<ui::ResStrings>());
    languageFiles_ = Adopt(appFile_, std::make_unique<ui::LanguageFiles>());
    gadgetFiles_ = Adopt(appFile_, std::make_unique<ui::GadgetFiles>());
    sourceFiles_ = Adopt(appFile_, std::make_unique<ui::SourceFiles>());
}

// The folders go with their roots, so the raw pointers need no delete. Members are destroyed in
// reverse order of declaration, the file tree before the resource tree.
project::~project() = default;

ui::Defined* project::FindObject(int id) {
    if (ui::Defined* found = appRes_.FindById(id)) return found;
    return appFile_.FindById(id);
}
