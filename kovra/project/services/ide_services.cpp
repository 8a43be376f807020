/*
 * Forwards requests about the project, its trees and the bars to the object that can answer them,
 * so callers hold no pointer to the studio or a bar. Targets are fetched at the moment of the
 * call, the studio through GetStudio and a bar through the bars lookup. Where such a target is
 * null, the call does nothing or returns a neutral value such as null, false or 0. The path search
 * and the geometry update add steps of their own on top of these lookups.
 */
#include "kovra/project/services/ide_services.h"

#include <filesystem>
#include <utility>

#include "kovra/model/core/interfaces.h"
#include "kovra/model/core/model_host.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/support/text_case.h"

namespace ide {
namespace {

// The open project, held for the length of the call; none once it is closed, though it stays
// referenced until the next one replaces it.
CountedPointer<project> Current() {
    CDevStudio* studio = GetStudio();
    return studio && studio->IsProjectOpen() ? studio->GetCurrentProject() : CountedPointer<project>();
}

}  // namespace

// The application object is the project service and installs itself as the model's host; the
// service functions find it there rather than through a second global.
CDevStudio* GetStudio() { return dynamic_cast<CDevStudio*>(&ui::GetModelHost()); }

ui::Defined* GetObject(int id) {
    CDevStudio* studio = GetStudio();
    return studio ? studio->GetPtr(id) : nullptr;
}

bool ProjectOpen(const std::string& path) {
    CDevStudio* studio = GetStudio();
    return studio && studio->OpenProject(path);
}

void ProjectNew(const std::string& path) {
    CDevStudio* studio = GetStudio();
    if (!studio) return;
    const std::filesystem::path file(path);
    // The path is split into name and folder: "work/Demo.abc" gives "Demo" and "work", while a
    // bare "Demo.abc" gives an empty folder.
    studio->ProjectNew(file.stem().string(), file.parent_path().string());
}

void ProjectClose() {
    CDevStudio* studio = GetStudio();
    if (!studio) return;
    const auto options = studio->GetOptions();
    const int result = studio->ProjectClose(options && options->GetFlag(kOptAutoSave));
    // Leaving here on a cancel keeps the documents of the still open project from being closed.
    if (result == kCloseCancelled) return;
    // Saving has to come before CloseAll, while the editors still hold their documents.
    if (result == kCloseSaved) studio->GetUi().editors->SaveModified();
    studio->GetUi().editors->CloseAll();
}

void RefreshResourceSymbols() {
    if (CDevStudio* studio = GetStudio()) studio->AddResourceSymbols();
}

void ResolveSourcePath(std::string& path) {
    if (CDevStudio* studio = GetStudio()) studio->ResolveSourcePath(path);
}

ui::Defined* ProjectStrings() { return GetStudio() ? GetStudio()->ProjectStrings() : nullptr; }

ui::Defined* ProjectBitmaps() { return GetStudio() ? GetStudio()->ProjectBitmaps() : nullptr; }

ui::Defined* ProjectGadgetFiles() { return GetStudio() ? GetStudio()->ProjectGadgetFiles() : nullptr; }

ui::Defined* ProjectLanguageFiles() { return GetStudio() ? GetStudio()->ProjectLanguageFiles() : nullptr; }

// On false, props keeps what it held. The address test skips the copy when the caller passes the
// object's own map.
bool CopyProps(int id, ui::Defined::PropMap& props) {
    const auto current = Current();
    const ui::Defined* object = current ? std::as_const(current->ResourceRoot()).FindById(id) : nullptr;
    if (!object) return false;
    // Read through a const view: a writable one would count as a change of the object's form.
    if (&object->Props() != &props) props = object->Props();
    return true;
}

bool IsSourceOpen(const std::string& path) { return Frame().IsSourceOpen(path); }

namespace SourceView {

ui::Defined* FindByName(const std::string& name) {
    const auto current = Current();
    int id = 0;
    if (!current || !current->FileRoot().FindIdByName(name, &id)) return nullptr;
    // A current project proves that GetStudio returned a studio, so it is not tested again.
    return GetStudio()->GetPtr(id);
}

namespace {

// Brings a path to one comparable form, so that "forms/../main.qc" and "main.qc" become the same
// text. The normalising is purely lexical and follows no symbolic links. If the absolute path
// cannot be formed, the resolved path is returned as it is.
std::string AbsoluteSourcePath(std::string path) {
    ResolveSourcePath(path);
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// Searches depth first and returns the first match, testing a child before what lies below it.
ui::Defined* FindSourceFileBelow(ui::Defined& folder, const std::string& wanted) {
    for (const auto& child : folder.Children()) {
        // The type, id and Name tests come first, so a path is worked out only for nodes that can
        // match.
        if (dynamic_cast<const ui::SourceFile*>(child.get()) && child->HasId() && child->HasProp(ui::kPropName) &&
            EqualsNoCase(AbsoluteSourcePath(child->Name()), wanted))
            return child.get();
        if (ui::Defined* found = FindSourceFileBelow(*child, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

ui::Defined* FindSourceFile(const std::string& path) {
    const auto current = Current();
    if (!current || path.empty()) return nullptr;
    const std::string wanted = AbsoluteSourcePath(path);
    std::error_code error;
    // The overload with an error code makes a failed disk query count as a missing file instead of
    // throwing.
    if (!std::filesystem::exists(wanted, error)) return nullptr;
    return FindSourceFileBelow(current->FileRoot(), wanted);
}

}  // namespace SourceView

namespace PropertyView {

void Refresh() {
    if (auto* inspector = bars::Inspector()) inspector->UpdateRows();
}

int Selected() {
    auto* inspector = bars::Inspector();
    return inspector ? inspector->Selected() : 0;
}

void PropertySet(int propId, int value) {
    if (auto* inspector = bars::Inspector()) inspector->PropertySet(propId, value);
}

bool UpdateGeometry() {
    CDevStudio* studio = GetStudio();
    const int id = Selected();
    // Casting a null pointer gives null, so the one test below covers a missing studio, a missing
    // object and one that is not drawable.
    const auto* drawable = dynamic_cast<const ui::IDrawable*>(studio ? studio->GetPtr(id) : nullptr);
    if (!drawable) return false;
    const ui::Rect rect = ui::ParentRelativeRect(drawable);
    PropertySet(ui::kPropX, rect.left);
    PropertySet(ui::kPropY, rect.top);
    PropertySet(ui::kPropW, rect.Width());
    PropertySet(ui::kPropH, rect.Height());
    return true;
}

}  // namespace PropertyView

namespace FormDesigner {

int Zoom() {
    auto* designer = bars::FormDesigner();
    // The range is applied on reading too: a designer that reports 0 is seen as 1, and one that
    // reports 12 as 8.
    return designer ? ClampZoom(designer->Zoom()) : kMinZoom;
}

void SetZoom(int zoom) {
    if (auto* designer = bars::FormDesigner()) designer->SetZoom(ClampZoom(zoom));
}

void Activate() { Frame().RunCommand(kCmdActivateFormDesigner); }

void ShowObject(int id) {
    if (auto* designer = bars::FormDesigner()) designer->ShowObject(id);
}

void GridCell(ui::Size& size) {
    // Without a designer, size stays as the caller set it.
    if (auto* designer = bars::FormDesigner()) size = designer->GetGridSize();
}

bool GetDrawGrid() {
    auto* designer = bars::FormDesigner();
    return designer && designer->GetDrawGrid();
}

bool GetSnapToGrid() {
    auto* designer = bars::FormDesigner();
    return designer && designer->GetSnapToGrid();
}

void SnapPoint(ui::Point& point, int x, int y) {
    auto* designer = bars::FormDesigner();
    point = designer ? designer->SnapPoint(x, y) : ui::Point{x, y};
}

void InvalidateObject(int id) {
    if (auto* designer = bars::FormDesigner()) designer->InvalidateObject(id);
}

}  // namespace FormDesigner

namespace ResourceView {

bool IsNameUsed(const std::string& name, int id) {
    auto* tree = bars::ResourceTree();
    // With no resource tree, every name counts as free.
    return tree && tree->IsNameUsed(name, id);
}

}  // namespace ResourceView

}  // namespace ide

bool IsResourceListOf(const ui::Defined* object, const ui::Defined* folder) {
    // Null on either side gives false, since both casts of a pair must succeed; a bitmap with a
    // strings folder fails both pairs.
    return (dynamic_cast<const ui::ResBitmap*>(object) && dynamic_cast<const ui::ResBitmaps*>(folder)) ||
           (dynamic_cast<const ui::ResString*>(object) && dynamic_cast<const ui::ResStrings*>(folder));
}

bool AttachToResourceList(std::unique_ptr<ui::Defined>& object, ui::Defined* folder) {
    if (!IsResourceListOf(object.get(), folder)) return false;
    // The test above has also ruled out a null folder. After the move the caller's pointer is
    // empty.
    folder->AddChild(std::move(object), true);
    return true;
}
