/*
 * Collects the new project's name, location and wizard, and builds the sheet's further pages from
 * that choice. Initialize must run after construction: it fills the list and selects the first
 * wizard, and until it does, selection events and UpdateButtons have no effect. A selected row
 * passes through OnItemSelected into the shared CProjectWizard, and UpdateButtons reads both the
 * list and that object to tell the sheet which buttons to offer. Next and Finish both go through
 * CheckFolder; Next then also saves the folder and column widths and rebuilds the HTML pages.
 */
#include "kovra/workbench/dialogs/wizard/wizard_begin_page.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "kovra/project/profile.h"
#include "kovra/project/project_wizard.h"
#include "kovra/project/studio_ui.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/controls/command_popup.h"
#include "kovra/workbench/controls/help_topics.h"
#include "kovra/workbench/dialogs/wizard/project_wizard_sheet.h"
#include "kovra/workbench/dialogs/wizard/wizard_html_page.h"
#include "kovra/workbench/dialogs/wizard/wizard_rules.h"

namespace workbench {

namespace {

constexpr int kTextTitle = 35070;
constexpr int kTextSelectWizard = 12021;
constexpr const char* kColumnsSection = "ListCtrls";
constexpr const char* kColumnsValue = "1052";
constexpr const char* kColumns[] = {"Name", "Category", "Description"};
// One width per entry of kColumns, in the same order, since Initialize indexes both arrays with
// one counter.
constexpr int kColumnWidths[] = {80, 70, 250};
constexpr int kMenuDocuments = 35057;
constexpr int kMenuBrowse = 35056;
constexpr const char* kHelpFile = "prjdlghlp.txt";

wxString FromUtf8(const std::string& text) { return wxString::FromUTF8(text.c_str()); }

// "/home/a" becomes "/home/a/", a folder already ending in a slash is unchanged, and an empty one
// becomes "/".
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

CProjectWizardPageBegin::CProjectWizardPageBegin(wxWindow* book, CProjectWizardSheet& sheet,
                                                 const std::string& documentsFolder)
    : WizardPage(book, sheet), documentsFolder_(documentsFolder) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* project = new wxStaticBoxSizer(wxVERTICAL, this, "Project");
    auto* grid = new wxFlexGridSizer(3, 4, 6);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(project->GetStaticBox(), wxID_ANY, "Name"), 0, wxALIGN_CENTER_VERTICAL);
    name_ = new wxTextCtrl(project->GetStaticBox(), wxID_ANY, kWizardBaseName);
    name_->SetMaxLength(64);
    grid->Add(name_, 1, wxEXPAND);
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(project->GetStaticBox(), wxID_ANY, "Location"), 0, wxALIGN_CENTER_VERTICAL);
    location_ = new wxTextCtrl(project->GetStaticBox(), wxID_ANY,
                               FromUtf8(InitialLocation(Sheet().GetProfile(), documentsFolder_)));
    location_->SetMaxLength(1024);
    grid->Add(location_, 1, wxEXPAND);
    // As narrow as its label allows: a fixed narrow width leaves GTK no room to draw it.
    locationButton_ = new wxButton(project->GetStaticBox(), wxID_ANY, ">", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    grid->Add(locationButton_, 0, wxEXPAND);  // as tall as the edit beside it
    project->Add(grid, 0, wxEXPAND | wxALL, 4);
    project->Add(new wxStaticText(project->GetStaticBox(), wxID_ANY,
                                  "A directory will be created below this location to contain your new project."),
                 0, wxALL, 4);
    sizer->Add(project, 0, wxEXPAND | wxBOTTOM, 8);

    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(420, 160), wxLC_REPORT | wxLC_SINGLE_SEL);
    sizer->Add(list_, 1, wxEXPAND);
    label_ = new wxStaticText(this, wxID_ANY, "Please select one of the following project wizard",
                              wxDefaultPosition, wxSize(-1, 36));
    sizer->Add(label_, 0, wxEXPAND | wxTOP, 6);
    SetSizer(sizer);

    list_->Bind(wxEVT_LIST_ITEM_SELECTED, &CProjectWizardPageBegin::OnItemSelected, this);
    // Losing the selection must also reach the buttons, or they would still reflect a chosen
    // wizard with no row selected.
    list_->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateButtons(); });
    list_->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { SortByColumn(event.GetColumn()); });
    locationButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLocationMenu(); });

    // Help on a control (F1, or the toolkit's help asked on it) shows its topic of the help
    // text; the description label has none.
    const std::pair<wxWindow*, int> topics[] = {{name_, 1}, {location_, 2}, {locationButton_, 3}, {list_, 4}};
    for (const auto& [control, topic] : topics) {
        control->Bind(wxEVT_HELP, [this, topic = topic](wxHelpEvent&) { ShowHelpTopic(topic); });
        // The hook sees the key before the control does. Everything but plain F1 is skipped
        // onward, without which the edits would receive no typing.
        control->Bind(wxEVT_CHAR_HOOK, [this, topic = topic](wxKeyEvent& event) {
            if (event.GetKeyCode() == WXK_F1 && !event.HasAnyModifiers())
                ShowHelpTopic(topic);
            else
                event.Skip();
        });
    }
}

// The topics are loaded on the first request and kept. If loading gave none, the next request
// tries again, and a topic without text shows nothing.
void CProjectWizardPageBegin::ShowHelpTopic(int topic) {
    if (helpTopics_.empty()) helpTopics_ = controls::LoadHelpTopics(kHelpFile);
    const auto found = helpTopics_.find(topic);
    if (found == helpTopics_.end()) return;
    controls::ShowHelpPopup(*this, found->second);
}

void CProjectWizardPageBegin::Initialize() {
    // Column widths come back from the profile as "80,70,250".
    std::vector<int> widths(std::begin(kColumnWidths), std::end(kColumnWidths));
    const std::string saved = Sheet().GetProfile().ReadString(kColumnsSection, kColumnsValue, "");
    std::size_t pos = 0;
    // A missing, zero or too large number keeps that column's default, and a short list leaves the
    // remaining columns alone: "120,,300" gives 120, 70 and 300.
    for (std::size_t column = 0; column < widths.size() && pos < saved.size(); ++column) {
        const int width = std::atoi(saved.c_str() + pos);
        if (width > 0 && width < 4000) widths[column] = width;
        const std::size_t comma = saved.find(',', pos);
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    for (int column = 0; column < 3; ++column) list_->AppendColumn(kColumns[column], wxLIST_FORMAT_LEFT, widths[column]);

    CProjectWizard& wizard = Sheet().Wizard();
    auto* images = new wxImageList(16, 16, true, 8);
    // Holds one entry per wizard, with -1 for no picture, so that the row loop below can use the
    // wizard's index directly even when some pictures failed to load.
    std::vector<int> imageOf;
    for (int i = 0; i < wizard.GetWizardCount(); ++i) {
        const auto info = wizard.GetWizard(i);
        const std::string path = info->folder + "/" + info->smallIcon;
        wxImage image;
        if (!info->smallIcon.empty() && wxFileExists(FromUtf8(path)) && image.LoadFile(FromUtf8(path))) {
            GetLog().Write("Load project wizard bitmap %s", path.c_str());
            // Pixels of this colour become transparent in the list.
            image.SetMaskColour(255, 128, 255);
            imageOf.push_back(images->Add(wxBitmap(image.Rescale(16, 16))));
        } else {
            GetLog().Write("Failed to load project wizard bitmap %s", path.c_str());
            imageOf.push_back(-1);
        }
    }
    // AssignImageList hands the images over to the list, which deletes them; they must not be
    // deleted here.
    list_->AssignImageList(images, wxIMAGE_LIST_SMALL);

    list_->DeleteAllItems();
    for (int i = 0; i < wizard.GetWizardCount(); ++i) {
        const auto info = wizard.GetWizard(i);
        const long row = list_->InsertItem(i, FromUtf8(info->name), imageOf[static_cast<std::size_t>(i)]);
        list_->SetItem(row, 1, FromUtf8(info->category));
        list_->SetItem(row, 2, FromUtf8(info->description));
        // The item data keeps the wizard's index with its row wherever sorting moves it;
        // SortByColumn's comparison depends on this.
        list_->SetItemData(row, i);
        GetLog().Write("Report project wizard Category %s Name %s ", info->category.c_str(), info->name.c_str());
    }
    list_->SetFocus();
    pageTitle_ = res::LoadString(kTextTitle);
    Sheet().SetTitleText(pageTitle_);
    // Set before SelectRow, because OnItemSelected drops selection events until then and the first
    // wizard would not be selected in the wizard object.
    initialised_ = true;
    if (wizard.GetWizardCount() > 0) SelectRow(0);
    UpdateButtons();
    // Replaces the base name given at construction with a default worked out from the location now
    // in the edit.
    name_->ChangeValue(FromUtf8(DefaultProjectName(GetLocation())));
}

std::string CProjectWizardPageBegin::GetProjectName() const { return name_->GetValue().utf8_string(); }
std::string CProjectWizardPageBegin::GetLocation() const { return location_->GetValue().utf8_string(); }
void CProjectWizardPageBegin::SetProjectName(const std::string& name) { name_->ChangeValue(FromUtf8(name)); }
void CProjectWizardPageBegin::SetLocation(const std::string& location) { location_->ChangeValue(FromUtf8(location)); }
std::string CProjectWizardPageBegin::GetLabelText() const { return label_->GetLabel().utf8_string(); }

// Gives -1 when no row is selected.
int CProjectWizardPageBegin::GetSelectedRow() const {
    return static_cast<int>(list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

// Gives -1 for an unknown name, which SelectRow takes as a request to clear the selection.
int CProjectWizardPageBegin::FindRow(const std::string& name) const {
    return static_cast<int>(list_->FindItem(-1, FromUtf8(name)));
}

// A negative row clears the selection. The buttons are updated here in both cases, without relying
// on the list to send an event.
void CProjectWizardPageBegin::SelectRow(int row) {
    if (row < 0) {
        const long selected = list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (selected >= 0) list_->SetItemState(selected, 0, wxLIST_STATE_SELECTED);
    } else {
        list_->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                            wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        list_->EnsureVisible(row);
    }
    UpdateButtons();
}

void CProjectWizardPageBegin::OnItemSelected(wxListEvent& event) {
    if (!initialised_) return;
    const long row = event.GetIndex();
    CProjectWizard& wizard = Sheet().Wizard();
    if (row < 0 || row >= wizard.GetWizardCount()) return;
    // The row's own name chooses the wizard, whatever order the list is sorted in.
    wizard.SelectWizardByName(list_->GetItemText(row, 0).utf8_string());
    label_->SetLabel(FromUtf8(wizard.GetSelectedWizard()->description));
    UpdateButtons();
}

// Does nothing while an HTML page is active, so that a late list event cannot replace the buttons
// set for that page.
void CProjectWizardPageBegin::UpdateButtons() {
    if (!initialised_ || Sheet().GetActiveIndex() > 0) return;
    CProjectWizard& wizard = Sheet().Wizard();
    // Both conditions are needed: the list may have lost its selection while the wizard object
    // still holds one, and GetSelectedWizard is dereferenced only when an index is selected.
    const bool chosen = GetSelectedRow() >= 0 && wizard.GetSelectedIndex() >= 0;
    Sheet().SetWizardButtons(
        BeginPageButtons(chosen, chosen ? static_cast<int>(wizard.GetSelectedWizard()->forms.size()) : 0));
}

void CProjectWizardPageBegin::OnSetActive() {
    Sheet().SetTitleText(pageTitle_);
    UpdateButtons();
}

void CProjectWizardPageBegin::SortByColumn(int column) {
    if (column < 0 || column > 2) return;
    // A click on the column sorted last turns the order round; a click on another column starts
    // ascending.
    sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
    sortColumn_ = column;
    // The rows move under the selection: the chosen wizard is chosen again by its name.
    const int selected = GetSelectedRow();
    const std::string chosen = selected >= 0 ? list_->GetItemText(selected, 0).utf8_string() : std::string();
    // The comparison is passed as a plain function and cannot capture, so its settings travel as
    // the address of this local. That is sound because SortItems finishes before the method
    // returns.
    struct Order {
        CProjectWizard* wizard;
        int column;
        bool ascending;
    } order{&Sheet().Wizard(), column, sortAscending_};
    list_->SortItems(
        [](wxIntPtr a, wxIntPtr b, wxIntPtr data) -> int {
            // The first two arguments are the item data set in Initialize, which are wizard
            // indexes and not row numbers.
            const auto* o = reinterpret_cast<const Order*>(data);
            const auto text = [o](wxIntPtr index) {
                const auto info = o->wizard->GetWizard(static_cast<int>(index));
                return o->column == 0 ? info->name : o->column == 1 ? info->category : info->description;
            };
            // The texts are compared byte by byte, so capitals come before small letters: "Zeta"
            // sorts ahead of "alpha".
            const int compared = text(a).compare(text(b));
            return o->ascending ? compared : -compared;
        },
        reinterpret_cast<wxIntPtr>(&order));
    if (!chosen.empty()) SelectRow(FindRow(chosen));
}

// The expanded location is written back into the edit before the test, so the path that was
// checked is also the one shown, saved by Next and returned to the sheet.
bool CProjectWizardPageBegin::CheckFolder() {
    SetLocation(ExpandHomeFolder(GetLocation(), wxGetHomeDir().utf8_string()));
    const auto refusal = CheckProjectFolder(GetLocation(), GetProjectName());
    if (!refusal) return true;
    Sheet().Prompts().Show(*refusal, studio::MessageKind::Error);
    return false;
}

// Writes the widths as the comma-separated list that Initialize reads back, in column order.
void CProjectWizardPageBegin::SaveColumnWidths() {
    std::string widths;
    for (int column = 0; column < list_->GetColumnCount(); ++column) {
        if (column > 0) widths += ',';
        widths += std::to_string(list_->GetColumnWidth(column));
    }
    Sheet().GetProfile().WriteString(kColumnsSection, kColumnsValue, widths);
}

// Both refusals come before anything is changed, so a refused Next leaves the existing pages and
// the saved folder as they were.
bool CProjectWizardPageBegin::OnWizardNext() {
    if (GetSelectedRow() < 0) {
        Sheet().Prompts().Show(res::LoadString(kTextSelectWizard), studio::MessageKind::Information);
        return false;
    }
    if (!CheckFolder()) return false;
    // Pages from an earlier Next go first; otherwise coming back and choosing another wizard would
    // leave the old wizard's forms in the book ahead of the new ones.
    Sheet().RemoveHtmlPages();
    Sheet().GetProfile().WriteString(kWizardProfileSection, kWizardLastFolderValue, GetLocation());
    SaveColumnWidths();
    const auto wizard = Sheet().Wizard().GetSelectedWizard();
    // Form i becomes book page i + 1, as this page is page 0: two forms give pages 1 and 2 with
    // form indexes 0 and 1.
    for (std::size_t i = 0; i < wizard->forms.size(); ++i) Sheet().AddHtmlPage(wizard->forms[i]->url, static_cast<int>(i));
    return true;
}

// Only the folder is tested here; the sheet asks NewProjectRefusal afterwards, before it closes.
bool CProjectWizardPageBegin::OnWizardFinish() { return CheckFolder(); }

// The menu opens at the button's top right corner. GetPosition is relative to the button's parent,
// the static box, so that same window is passed as the menu's owner.
void CProjectWizardPageBegin::OnLocationMenu() {
    // The locations menu of find in files without its "Project Folder": a new project is never
    // made inside the open one's folder by this menu.
    const int chosen = controls::ChoosePopupCommand(
        *locationButton_->GetParent(), {{kMenuDocuments, "My Documents Folder"}, {kMenuBrowse, "Browse ..."}},
        locationButton_->GetPosition() + wxPoint(locationButton_->GetSize().x, 0));
    if (chosen == kMenuDocuments) {
        SetLocation(WithSlash(documentsFolder_) + "Quillmax Projects");
    } else if (chosen == kMenuBrowse) {
        // The dialog starts at the location now in the edit, and cancelling it leaves that text
        // untouched.
        wxDirDialog dialog(this, wxDirSelectorPromptStr, location_->GetValue(), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (dialog.ShowModal() == wxID_OK) SetLocation(WithSlash(dialog.GetPath().utf8_string()));
    }
}

}  // namespace workbench
