/*
 * Sets up a language file node with a read-only name, initially empty, and marks it dirty from the
 * start.
 */
#include "kovra/model/nodes/language_file.h"

#include "kovra/model/core/id_pool.h"
#include "kovra/model/nodes/source_file.h"

namespace ui {

LanguageFile::LanguageFile() {
    SetId(NewFileId());
    AddProp(kPropName, prop(""), kAttrReadOnly);
    AddProp(kPropDirty, prop(true), kAttrHidden);
    SetImageIndex(kImage);
    AddFileNodeCommands();
}

}  // namespace ui
