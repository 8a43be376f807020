/*
 * Sets up source and gadget file nodes; a source file starts with an empty read-only name and is
 * marked dirty.
 */
#include "kovra/model/nodes/source_file.h"

#include "kovra/model/core/id_pool.h"

namespace ui {

SourceFile::SourceFile() {
    SetId(NewFileId());
    AddProp(kPropName, prop(""), kAttrReadOnly);
    AddProp(kPropDirty, prop(true), kAttrHidden);
    SetImageIndex(kImage);
    AddFileNodeCommands();
}

// Sets only the image, so any id, properties or commands must come from the base class.
GadgetFile::GadgetFile() { SetImageIndex(kImage); }

}  // namespace ui
