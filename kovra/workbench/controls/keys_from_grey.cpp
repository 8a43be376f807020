/*
 * Moves the focus only when the earlier window exists and is disabled.
 */
#include "kovra/workbench/controls/keys_from_grey.h"

#include <wx/window.h>

namespace controls {

void PassKeysFromGrey(const wxWindow* hadKeys, wxWindow& to) {
    if (hadKeys && !hadKeys->IsEnabled()) to.SetFocus();
}

}  // namespace controls
