// Keeping the compiler library's symbol database in step with the project.
#include <filesystem>
#include <system_error>
#include <vector>

#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/model/palm/palm_props.h"

namespace {

using PALM::kPropGadgetType;


// An object without a name, or with one that is not a string, gives an empty string, so callers
// can pass it on without testing first.
std::string NameOf(const ui::Defined& object) {
    return object.HasProp(ui::kPropName) && object.GetProp(ui::kPropName).Type() == ui::kTypeString
               ? object.GetProp(ui::kPropName).GetString()
               : std::string();
}

// The source-language type of an object; empty for an object without one.
std::string TypeNameOf(const ui::Defined& object) {
    const auto* programmable = dynamic_cast<const ui::Programmable*>(&object);
    return programmable ? programmable->SourceTypeName() : std::string();
}

}  // namespace

// Rebuilds the database from nothing. Clear comes first, then the system data file, the project's
// resources, its gadget files and last its source files.
void CDevStudio::RefreshSymbols() {
    // Without a project there is nothing to rebuild from: what the database holds (the system
    // data file, texts of open editors) stays.
    const CountedPointer<project> current = GetCurrentProject();
    if (!current) return;
    QenSymParser symbols(false);
    symbols.Clear();
    symbols.AddFile(sysDataPath_, false);

    // The working folder belongs to the whole process, so it is remembered here and put back at
    // the end. The next call overwrites ec, so whether the folder could be read is kept apart in
    // hasRemembered.
    std::error_code ec;
    const std::filesystem::path remembered = std::filesystem::current_path(ec);
    const bool hasRemembered = !ec;
    if (!GetProjectFolder().empty()) std::filesystem::current_path(GetProjectFolder(), ec);

    AddResourceSymbols();
    // The casts give both folders one pointer type, which the braced list needs. Gadget files are
    // added before source files.
    for (const ui::Defined* folder : {static_cast<const ui::Defined*>(current->GadgetFilesFolder()),
                                      static_cast<const ui::Defined*>(current->SourceFilesFolder())}) {
        if (!folder) continue;
        for (const auto& file : folder->Children())
            symbols.AddFile(compiler_.FindFile(NameOf(*file).c_str(), projectPath_.c_str()), true);
    }
    if (hasRemembered) std::filesystem::current_path(remembered, ec);
}

// Builds two parallel lists in which names[i] belongs to types[i]. The lambda add appends to both
// at once, even for an empty name or type, so they cannot get out of step.
void CDevStudio::AddResourceSymbols() {
    const CountedPointer<project> current = GetCurrentProject();
    if (!current) return;
    std::vector<std::string> names;
    std::vector<std::string> types;
    auto add = [&](const ui::Defined& object, std::string type) {
        names.push_back(NameOf(object));
        types.push_back(std::move(type));
    };

    add(current->ResourceRoot(), "UIApp");
    if (const ui::Defined* bitmaps = current->BitmapsFolder())
        for (const auto& bitmap : bitmaps->Children()) add(*bitmap, "Bitmap");
    if (const ui::Defined* strings = current->StringsFolder())
        for (const auto& string : strings->Children()) add(*string, "UIString");
    if (const ui::Defined* forms = current->FormsFolder()) {
        // Goes three levels below a form, which is deep enough for a menu bar, its menus and their
        // items.
        for (const auto& form : forms->Children()) {
            add(*form, "UIForm");
            for (const auto& child : form->Children()) {
                // For example, a "UIGadget" whose gadget type is the string "Clock" is listed as
                // "Clock"; without a string there it stays "UIGadget".
                std::string type = TypeNameOf(*child);
                // A gadget is known by the structure it declares.
                if (type == "UIGadget" && child->HasProp(kPropGadgetType) &&
                    child->GetProp(kPropGadgetType).Type() == ui::kTypeString)
                    type = child->GetProp(kPropGadgetType).GetString();
                add(*child, type);
                for (const auto& grandchild : child->Children()) {
                    add(*grandchild, TypeNameOf(*grandchild));
                    for (const auto& greatGrandchild : grandchild->Children())
                        add(*greatGrandchild, TypeNameOf(*greatGrandchild));
                }
            }
        }
    }
    // Both lists go over in a single call, once they are complete.
    QenSymParser(false).AddRes(projectPath_, names, types);
}
