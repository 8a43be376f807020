/*
 * Sets up the language files folder with a new id, a read-only name and its add command.
 */
#include "kovra/model/nodes/language_files.h"

#include "kovra/model/core/id_pool.h"

namespace ui {

LanguageFiles::LanguageFiles() {
    SetId(NewFileId());
    AddProp(kPropName, prop("Language Files"), kAttrReadOnly);
    Commands().emplace_back(118, 0, kActionAddLanguageFile);
    SetImageIndex(kImage);
}

}  // namespace ui
