#include "kovra/verification/popup_menu_keys.h"

#include <wx/app.h>
#include <wx/menu.h>

#include "kovra/verification/synthetic_input.h"

namespace verification {

PopupMenuKeys::PopupMenuKeys(wxWindow& owner, int n) : owner_(&owner), n_(n) {
    owner.Bind(wxEVT_MENU_OPEN, &PopupMenuKeys::OnOpen, this);
}

PopupMenuKeys::~PopupMenuKeys() {
    if (owner_) owner_->Unbind(wxEVT_MENU_OPEN, &PopupMenuKeys::OnOpen, this);
}

void PopupMenuKeys::OnOpen(wxMenuEvent& event) {
    event.Skip();
    if (opened_ || event.GetMenu() == nullptr) return;
    opened_ = true;
    // Sent once the opening is over, while the menu's loop runs. Home first: the entry under
    // the pointer may be highlighted already.
    const int n = n_;
    wxTheApp->CallAfter([n] {
        try {
            SimulateKeyDown(kVkHome);
            SimulateKeyUp(kVkHome);
            for (int i = 1; i < n; ++i) {
                SimulateKeyDown(kVkDown);
                SimulateKeyUp(kVkDown);
            }
            SimulateKeyDown(kVkReturn);
            SimulateKeyUp(kVkReturn);
        } catch (const LostActivation&) {
            // Marked lost: the runner stops after this test. Nothing may be typed now; the
            // menu closes when the person who took the activation clicks elsewhere.
        }
    });
}

}  // namespace verification
