/*
 * Sets up the bitmaps folder with a new id and commands to add files and paste.
 */
#include "kovra/model/nodes/res_bitmaps.h"

#include "kovra/model/core/id_pool.h"

namespace ui {

ResBitmaps::ResBitmaps() {
    SetId(NewFileId());
    Commands().emplace_back(12135, 0, kActionAddBitmapFiles);
    Commands().emplace_back(12232, 0, kActionPaste);
    SetImageIndex(kImage);
}

}  // namespace ui
