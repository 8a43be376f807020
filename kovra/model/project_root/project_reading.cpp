// The objects that the conversion from the compiler record adds to a project, each appended at
// the end of its folder.
#include <qencompiler/records.h>

#include "kovra/model/core/factory.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/project_root/project.h"

namespace {

// Takes a new object into the folder and keeps a typed, non-owning pointer to it.
template <class T>
T* Append(ui::Defined& folder, std::unique_ptr<T> node) {
    // Read before the move empties node. Unlike Adopt in project.cpp, a null node is accepted: the
    // folder is left alone and null is returned, which AddForm relies on.
    T* kept = node.get();
    if (node) folder.AddChild(std::move(node));
    return kept;
}

}  // namespace

ui::Defined* project::AddFile(const std::string& path, int kind) {
    const char* className = nullptr;
    ui::Defined* folder = nullptr;
    switch (kind) {
        case kSourceFile: className = "ui::SourceFile"; folder = sourceFiles_; break;
        case kGadgetFile: className = "ui::GadgetFile"; folder = gadgetFiles_; break;
        case kLanguageFile: className = "ui::LanguageFile"; folder = languageFiles_; break;
        // An unknown kind leaves before anything is created, so className and folder are both set
        // from here on.
        default: return nullptr;
    }
    auto node = ui::OwnedCast<ui::Defined>(ui::CreateByClassName(className));
    if (!node) return nullptr;
    // The whole path becomes the name, set before the node joins its folder. ReadProjectXml later
    // finds the language file by this name, so it must equal the LANGUAGEFILE text.
    node->SetString(ui::kPropName, path);
    return Append(*folder, std::move(node));
}

// Creates the string by type code, where the other methods here go by class name, and fills it
// from the record before it joins the folder.
ui::ResString* project::AddString(const StringRecord& record) {
    auto node = ui::OwnedCast<ui::ResString>(ui::CreateByTypeCode(ui::ResString::kTypeCode));
    if (!node) return nullptr;
    node->FromRecord(record);
    return Append(*strings_, std::move(node));
}

ui::ResBitmap* project::AddBitmap(const BitmapRecord& record) {
    auto node = ui::OwnedCast<ui::ResBitmap>(ui::CreateByClassName("ui::ResBitmap"));
    // Returning here keeps FromRecord from being called on null and leaves the folder unchanged.
    if (!node) return nullptr;
    node->FromRecord(record);
    return Append(*bitmaps_, std::move(node));
}

// Touches no project state: the caller owns the form and decides whether it enters a folder. A
// failed creation skips the reading and comes back as null.
std::unique_ptr<PALM::Form> project::ReadForm(const FormRecord& record) {
    auto form = ui::OwnedCast<PALM::Form>(ui::CreateByClassName("PALM::Form"));
    if (form) form->FromFormRecord(record);
    return form;
}

// Ownership passes from ReadForm through Append to the forms folder; the returned pointer stays
// valid while the folder keeps the form.
PALM::Form* project::AddForm(const FormRecord& record) { return Append(*forms_, ReadForm(record)); }
