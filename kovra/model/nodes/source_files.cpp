/*
 * Builds the two folder nodes; the gadget folder's constructor runs after the source folder's and
 * replaces the name, command and image set there.
 */
#include "kovra/model/nodes/source_files.h"

#include "kovra/model/core/id_pool.h"

namespace ui {

SourceFiles::SourceFiles() {
    SetId(NewFileId());
    AddProp(kPropName, prop("Source Code Files"), kAttrReadOnly);
    Commands().emplace_back(12151, 0, kActionAddSourceFile);
    SetImageIndex(kImage);
}

GadgetFiles::GadgetFiles() {
    SetString(kPropName, "Gadget Declarations");
    // Drops the inherited add-source command before adding its own.
    Commands().clear();
    Commands().emplace_back(12152, 0, kActionAddGadgetFile);
    SetImageIndex(kImage);
}

}  // namespace ui
