/*
 * Sets up the strings folder with a new id and commands to add a string and paste.
 */
#include "kovra/model/nodes/res_strings.h"

#include "kovra/model/core/id_pool.h"

namespace ui {

ResStrings::ResStrings() {
    SetId(NewFileId());
    Commands().emplace_back(12134, 0, kActionAddString);
    Commands().emplace_back(12232, 0, kActionPaste);
    SetImageIndex(kImage);
}

}  // namespace ui
