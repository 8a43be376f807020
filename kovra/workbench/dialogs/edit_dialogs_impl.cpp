/*
 * Turns requests from the project service into windows and their answers into UTF-8 strings. In
 * both dialogs a cancel comes back as nullopt, which keeps it apart from an empty answer.
 */
#include "kovra/workbench/dialogs/edit_dialogs_impl.h"

#include <wx/app.h>
#include <wx/filedlg.h>

#include "kovra/workbench/dialogs/input_box.h"

namespace workbench {

// Looked up at each call, since the top window can change. The result is null when there is no
// application object or no top window.
wxWindow* CEditDialogs::Parent() const { return parent_ ? parent_ : (wxTheApp ? wxTheApp->GetTopWindow() : nullptr); }

void ApplyInputRequest(CInputBox& box, const ide::InputBoxRequest& request) {
    box.SetTitle(request.title);
    box.SetDescription(request.description);
    box.SetLabel(request.label);
    box.SetValue(request.value);
    box.SetIcon(request.icon);
    box.SetAllowEmpty(request.allowEmpty);
    box.SetRestriction(request.restriction, request.restrictionHelp);
    box.SetInputCheck(request.check);
}

std::optional<std::string> CEditDialogs::AskInput(const ide::InputBoxRequest& request) {
    // The request is applied before ShowModal because the box ignores SetValue once it has been
    // shown.
    CInputBox box(request.dialogId, Parent());
    ApplyInputRequest(box, request);
    if (box.ShowModal() != wxID_OK) return std::nullopt;
    return box.GetValue();
}

std::optional<std::vector<std::string>> CEditDialogs::ChooseFilesToAdd(const ide::AddFilesRequest& request) {
    // The filter is a list of name and pattern pairs split by bars: "Sources" with "*.qc" gives
    // "Sources|*.qc|All Files (*.*)|*".
    wxString filter = wxString::FromUTF8(request.filterName) + "|" + wxString::FromUTF8(request.pattern);
    filter += "|All Files (*.*)|*";
    wxFileDialog dialog(Parent(), "Add Files", wxString(), wxString(), filter,
                        wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    wxArrayString paths;
    dialog.GetPaths(paths);
    std::vector<std::string> files;
    for (const wxString& path : paths) files.push_back(path.utf8_string());
    return files;
}

}  // namespace workbench
