/*
 * Sets up the forms folder with its add command and assigns no id.
 */
#include "kovra/model/nodes/forms.h"

namespace ui {

Forms::Forms() {
    Commands().emplace_back(12100, 0, kActionAddForm);
    SetImageIndex(kImage);
}

}  // namespace ui
