// A mouse press in the main frame takes a value typed into an inspector row and not taken yet
// before it is carried out, as the commands that act on the project do: taken (one undo step),
// the press goes on to where it was meant; refused, the press is not carried out, so that no
// selection changes and nothing takes the keys, while the balloon says why and the text stays in
// the row's editor; nor is its release, which would finish the click (a tab's menu opens on it).
// A press in the row's own editor (or its button) is the user mending the text; one on a
// toolbar's button is left to the button's command, as its menu entry and key are.
#pragma once

#include <functional>

#include <wx/eventfilter.h>

class wxWindow;

namespace workbench {

class PressTakesPendingEdit : public wxEventFilter {
public:
    // takePendingEdits: true when nothing was pending or the value was taken.
    PressTakesPendingEdit(const wxWindow& frame, std::function<bool()> takePendingEdits);
    ~PressTakesPendingEdit() override;
    PressTakesPendingEdit(const PressTakesPendingEdit&) = delete;
    PressTakesPendingEdit& operator=(const PressTakesPendingEdit&) = delete;

    int FilterEvent(wxEvent& event) override;

private:
    // Whether the press is carried out: Event_Skip, or Event_Processed when refused.
    int Judge(const wxEvent& event) const;

    const wxWindow& frame_;
    std::function<bool()> takePendingEdits_;
    // The buttons whose press was refused, one bit each, until their release.
    unsigned refusedPresses_ = 0;
};

}  // namespace workbench
