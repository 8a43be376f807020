// The project service as the model's host: the folders of the current project that feed the
// model's choice lists, and the parse of a file's functions through the main frame.
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_notify.h"

// The folders belong to the project, which the service keeps alive while it is current.
ui::Defined* CDevStudio::ProjectStrings() {
    const auto current = GetCurrentProject();
    return current ? current->StringsFolder() : nullptr;
}

ui::Defined* CDevStudio::ProjectBitmaps() {
    const auto current = GetCurrentProject();
    return current ? current->BitmapsFolder() : nullptr;
}

ui::Defined* CDevStudio::ProjectGadgetFiles() {
    const auto current = GetCurrentProject();
    return current ? current->GadgetFilesFolder() : nullptr;
}

ui::Defined* CDevStudio::ProjectLanguageFiles() {
    const auto current = GetCurrentProject();
    return current ? current->LanguageFilesFolder() : nullptr;
}

void CDevStudio::PostTagFile(int fileId) { ide::PostTagFile(fileId); }

void CDevStudio::RefreshResourceSymbols() { AddResourceSymbols(); }
