// The service functions of the namespace ide: the project and its folders for the model and
// the bars, and small accessors of the bars for the designers and the verification suite.
// Objects pass by id and are looked up again at each call. UI thread only.
#pragma once

#include <memory>
#include <string>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/geometry.h"

class CDevStudio;

namespace ide {

// The program's project service: the service that is the model's host; null when none is.
CDevStudio* GetStudio();
// The object of that id in the open project; null when there is none (or no project service).
ui::Defined* GetObject(int id);

// Opens the project file (closing the open project first, as an open does); true when it is
// open. Takes no undo checkpoint: the first step of that project is the one after its first edit.
bool ProjectOpen(const std::string& path);
// A new project from the selected wizard, at the path of its project file.
void ProjectNew(const std::string& path);
// Closes the project (with the AutoSave option) and then every document, unless cancelled.
void ProjectClose();
void RefreshResourceSymbols();
void ResolveSourcePath(std::string& path);

// Folders of the current project; null when there is none.
ui::Defined* ProjectStrings();
ui::Defined* ProjectBitmaps();
ui::Defined* ProjectGadgetFiles();
ui::Defined* ProjectLanguageFiles();

// Fills props with a copy of the properties of the resource-tree object of that id; false when
// there is none. The object's own map is left as it is.
bool CopyProps(int id, ui::Defined::PropMap& props);
// Whether an editor shows the file.
bool IsSourceOpen(const std::string& path);

namespace SourceView {
// The object of the file tree whose Name is exactly the name; null when none.
ui::Defined* FindByName(const std::string& name);
// The source-file node of the file tree whose file is at that path (a relative Name taken in the
// project folder, the letters' case aside); null when none is or the file does not exist.
ui::Defined* FindSourceFile(const std::string& path);
}  // namespace SourceView

namespace PropertyView {
void Refresh();
// The id of the inspected object; 0 when none.
int Selected();
void PropertySet(int propId, int value);
// Writes the inspected object's rectangle, relative to its parent, into the rows X, Y, W, H;
// false when the object is missing or not drawable.
bool UpdateGeometry();
}  // namespace PropertyView

namespace FormDesigner {
// The zooms the designers show: 1 to 8 times. A zoom from anywhere (the profile, a command)
// is brought into that range before it is used.
inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 8;
constexpr int ClampZoom(int zoom) { return zoom < kMinZoom ? kMinZoom : zoom > kMaxZoom ? kMaxZoom : zoom; }
int Zoom();
void SetZoom(int zoom);
void Activate();
void ShowObject(int id);
void GridCell(ui::Size& size);
bool GetDrawGrid();
bool GetSnapToGrid();
void SnapPoint(ui::Point& point, int x, int y);
void InvalidateObject(int id);
}  // namespace FormDesigner

namespace ResourceView {
// Another object than the one of that id has exactly the name.
bool IsNameUsed(const std::string& name, int id);
}  // namespace ResourceView

}  // namespace ide

// A bitmap resource belongs in a bitmaps folder, a string resource in a strings folder.
bool IsResourceListOf(const ui::Defined* object, const ui::Defined* folder);
// When the object belongs in the folder, it becomes the folder's last child and true is
// returned; otherwise the caller keeps it.
bool AttachToResourceList(std::unique_ptr<ui::Defined>& object, ui::Defined* folder);
