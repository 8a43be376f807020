/*
 * Sets up the file tree's root with a new id and a hidden, fixed name.
 */
#include "kovra/model/nodes/app_file.h"

#include "kovra/model/core/id_pool.h"

namespace ui {

AppFile::AppFile() {
    SetId(NewFileId());
    AddProp(kPropName, prop("Project File"), kAttrHidden);
    SetImageIndex(kImage);
}

}  // namespace ui
