// The options dialog and the Options command that runs it.
#pragma once

#include <wx/dialog.h>

#include "kovra/workbench/options/options_draft.h"

class CIDEOptions;
class Profile;
namespace studio {
class Prompts;
}

namespace workbench {

class CIDEOptionsList;

// The list's control id.
inline constexpr int kOptionsListId = 88;

// Edits a draft of the options: "Apply Settings" closes it with wxID_OK, any other way of
// closing it (Escape when no row's editor holds a changed text) is Cancel. The options
// themselves are not touched.
class CDlgIDEOptions : public wxDialog {
public:
    CDlgIDEOptions(wxWindow* parent, const CIDEOptions& options);

    const OptionsDraft& GetDraft() const { return draft_; }
    CIDEOptionsList* GetList() const { return list_; }

private:
    void Cancel();

    OptionsDraft draft_;
    CIDEOptionsList* list_ = nullptr;
};

// The Options command: runs the dialog modally; on OK the edited values become the options, are
// saved to the profile (a failure is shown through prompts) and are applied to the open editors
// and the form designer. On Cancel the edited values go into the options without being saved
// or applied. Returns whether the user pressed OK.
bool RunOptionsDialog(wxWindow* parent, CIDEOptions& options, Profile& profile, studio::Prompts& prompts);

}  // namespace workbench
