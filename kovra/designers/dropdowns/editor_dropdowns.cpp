/*
 * Implements a panel of two buttons whose menus are built anew at each click. A chosen item comes
 * back to the panel as a menu event, and RunCommand turns its id into an index. For forms the
 * index goes into a freshly read list; for functions it goes into lines_, which
 * CreateFunctionListMenu filled for the last menu, so ids and lines_ must keep the same order.
 */
#include "kovra/designers/dropdowns/editor_dropdowns.h"

#include <utility>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stc/stc.h>

#include "kovra/designers/dropdowns/dropdown_items.h"
#include "kovra/designers/dropdowns/function_images.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/workbench/controls/menu_images.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/frame/command_ids.h"

namespace designers {

EditorDropDowns::EditorDropDowns(wxWindow* parent, workbench::SourceDocuments& documents)
    : wxPanel(parent, wxID_ANY), documents_(documents) {
    forms_ = new wxButton(this, wxID_ANY, wxString::FromUTF8("&Form \u25BE"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    functions_ = new wxButton(this, wxID_ANY, wxString::FromUTF8("Function&List \u25BE"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(forms_, 0, wxRIGHT, 2);
    row->Add(functions_, 0);
    SetSizerAndFit(row);
    forms_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PopUp(forms_, CreateFormsMenu()); });
    functions_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PopUp(functions_, CreateFunctionListMenu()); });
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        // Ids outside the two ranges are skipped, so the event travels on to the parent windows.
        if (!RunCommand(event.GetId())) event.Skip();
    });
    // Like every toolbar button, each says in the status bar what it does while the pointer rests on it.
    for (const auto& [button, command] : {std::pair{forms_, workbench::cmd::kFormsButton},
                                          std::pair{functions_, workbench::cmd::kFunctionsButton}}) {
        // Captured by value, as the handlers run long after this loop has ended.
        const wxString help = workbench::CommandDescription(command);
        button->Bind(wxEVT_ENTER_WINDOW, [this, help](wxMouseEvent& event) {
            // Skipping lets the button's own hover handling go on.
            event.Skip();
            if (auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame)) frame->DoGiveHelp(help, true);
        });
        button->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
            event.Skip();
            if (auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame)) frame->DoGiveHelp(wxString(), false);
        });
    }
}

// A null menu means there is nothing to show. Otherwise it opens at the button's lower left corner
// and lives until PopupMenu returns, when the user has chosen or dismissed it.
void EditorDropDowns::PopUp(wxButton* button, std::unique_ptr<wxMenu> menu) {
    if (!menu) return;
    PopupMenu(menu.get(), button->GetPosition().x, button->GetPosition().y + button->GetSize().y);
}

// Null without an open project; a project without forms still gives an empty menu.
std::unique_ptr<wxMenu> EditorDropDowns::CreateFormsMenu() {
    CDevStudio* studio = ide::GetStudio();
    if (!studio || !studio->IsProjectOpen()) return nullptr;
    const CountedPointer<project> current = studio->GetCurrentProject();
    if (!current) return nullptr;
    auto menu = std::make_unique<wxMenu>();
    const std::vector<FormItem> items = FormItems(*current);
    for (size_t i = 0; i < items.size(); ++i)
        menu->Append(kFormsFirstCommand + static_cast<int>(i), wxString::FromUTF8(items[i].name),
                     workbench::CommandDescription(kFormsFirstCommand + static_cast<int>(i)));
    return menu;
}

std::unique_ptr<wxMenu> EditorDropDowns::CreateFunctionListMenu() {
    wxStyledTextCtrl* editor = documents_.ActiveEditor();
    if (!editor) return nullptr;
    // The pointer leads into the editor's own buffer and holds only until the text changes, so it
    // is parsed at once.
    const char* text = editor->GetCharacterPointer();
    QuickParseInfo info;
    QenCompiler().QuickParse(text ? text : "", false, info);
    const std::vector<FunctionItem> items = FunctionItems(std::move(info));
    // Refilled in step with the menu: lines_[i] belongs to command kFunctionsFirstCommand + i.
    lines_.clear();
    auto menu = std::make_unique<wxMenu>();
    for (size_t i = 0; i < items.size(); ++i) {
        lines_.push_back(items[i].line);
        auto* item = new wxMenuItem(menu.get(), kFunctionsFirstCommand + static_cast<int>(i),
                                    wxString::FromUTF8(items[i].label));
        const wxBitmap& image = FunctionKindImage(items[i].kind);
        // The bitmap is set before Append, as wxWidgets asks for on some platforms. The menu owns
        // the item from then on.
        if (image.IsOk()) item->SetBitmap(image);
        menu->Append(item);
        if (image.IsOk()) controls::AlwaysShowMenuImage(*item);
    }
    return menu;
}

// True means the id belongs to one of the two menus, even if nothing could be done; false leaves
// it to others.
bool EditorDropDowns::RunCommand(int command) {
    if (command >= kFormsFirstCommand && command <= kFormsLastCommand) {
        CDevStudio* studio = ide::GetStudio();
        if (!studio || !studio->IsProjectOpen()) return true;
        const CountedPointer<project> current = studio->GetCurrentProject();
        if (!current) return true;
        // Read again rather than kept from the menu. Command 2203 means index 3, and the bounds
        // check covers a list that has become shorter.
        const std::vector<FormItem> items = FormItems(*current);
        const auto index = static_cast<size_t>(command - kFormsFirstCommand);
        if (index >= items.size()) return true;
        ide::Frame().RunCommand(ide::kCmdActivateFormDesigner);
        ide::NotifyObjectSelected(items[index].id, ide::kFormsDropDown);
        return true;
    }
    if (command >= kFunctionsFirstCommand && command <= kFunctionsLastCommand) {
        const auto index = static_cast<size_t>(command - kFunctionsFirstCommand);
        if (index >= lines_.size()) return true;
        wxStyledTextCtrl* editor = documents_.ActiveEditor();
        if (!editor) return true;
        const std::string path = documents_.ActivePath();
        // An editor without a path cannot be named to documents_, so it is moved directly.
        if (!path.empty()) {
            documents_.GotoLine(path, lines_[index]);
        } else {
            editor->GotoLine(std::max(0, lines_[index] - 1));
        }
        return true;
    }
    return false;
}

EditorDropDowns* CreateEditorDropDowns(wxWindow* parent, workbench::SourceDocuments& documents) {
    return new EditorDropDowns(parent, documents);  // owned by its parent window
}

}  // namespace designers
