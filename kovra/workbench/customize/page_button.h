// A named push button of a Customize page that runs an action; the name lets tests and the
// keyboard map find it.
#pragma once

#include <functional>

#include <wx/button.h>

namespace workbench {

inline wxButton* PageButton(wxWindow* page, const char* text, const char* name, std::function<void()> action) {
    auto* button = new wxButton(page, wxID_ANY, text);
    button->SetName(name);
    button->Bind(wxEVT_BUTTON, [action = std::move(action)](wxCommandEvent&) { action(); });
    return button;
}

}  // namespace workbench
