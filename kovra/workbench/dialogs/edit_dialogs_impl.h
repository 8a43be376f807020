// The windows behind the edit dialogs of the project service: the input box for a name or a
// long text, and the multi-select file dialog for files to add. The frame installs one with
// ide::SetEditDialogs.
#pragma once

#include "kovra/project/services/edit_dialogs.h"

class CInputBox;
class wxWindow;

namespace workbench {

class CEditDialogs : public ide::EditDialogs {
public:
    // The dialogs' parent; null takes the application's top window at each call.
    explicit CEditDialogs(wxWindow* parent = nullptr) : parent_(parent) {}

    std::optional<std::string> AskInput(const ide::InputBoxRequest& request) override;
    std::optional<std::vector<std::string>> ChooseFilesToAdd(const ide::AddFilesRequest& request) override;

private:
    wxWindow* Parent() const;
    wxWindow* parent_;
};

// Fills a box from a request (used by AskInput, and by tests that drive the box themselves).
void ApplyInputRequest(CInputBox& box, const ide::InputBoxRequest& request);

}  // namespace workbench
