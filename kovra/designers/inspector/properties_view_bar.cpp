#include "kovra/designers/inspector/properties_view_bar.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/aui/auibar.h>

#include "kovra/designers/inspector/inspected_object.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/property_rows.h"
#include "kovra/designers/inspector/row_description.h"
#include "kovra/designers/inspector/row_classes.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/res/string_table.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "kovra/workbench/controls/flat_toolbar_art.h"
#include "kovra/workbench/frame/aui_toolbar_help.h"
#include "kovra/workbench/frame/command_descriptions.h"

namespace designers {
namespace {

constexpr int kEventGroupData = 9999;
constexpr int kFirstGroupData = 10000;

wxString GroupName(int data) { return wxString::Format("group%d", data); }

}  // namespace

CPropertiesViewBar::CPropertiesViewBar(wxWindow* parent)
    : wxPanel(parent, wxID_ANY),
      toolBar_(new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_HORIZONTAL)),
      grid_(new CPropertiesList(this)),
      description_(new CRowDescription(this)) {
    // Two check buttons the bar keeps one of pressed: a click on the pressed one leaves it down.
    controls::UseFlatLook(*toolBar_);
    toolBar_->AddTool(kCmdSortCategorized, "Categorized", wxArtProvider::GetBitmap(wxART_REPORT_VIEW, wxART_TOOLBAR),
                      wxNullBitmap, wxITEM_CHECK, res::LoadString(kCmdSortCategorized),
                      workbench::CommandDescription(kCmdSortCategorized), nullptr);
    toolBar_->AddTool(kCmdSortAlphabetic, "Alphabetic", wxArtProvider::GetBitmap(wxART_LIST_VIEW, wxART_TOOLBAR),
                      wxNullBitmap, wxITEM_CHECK, res::LoadString(kCmdSortAlphabetic),
                      workbench::CommandDescription(kCmdSortAlphabetic), nullptr);
    toolBar_->Realize();
    toolBar_->ToggleTool(kCmdSortCategorized, true);
    toolBar_->Bind(wxEVT_TOOL, [this](wxCommandEvent&) { SetAlphabetic(false); }, kCmdSortCategorized);
    toolBar_->Bind(wxEVT_TOOL, [this](wxCommandEvent&) { SetAlphabetic(true); }, kCmdSortAlphabetic);
    // The buttons say what they do in the main window's status bar, as its own toolbar's do.
    if (auto* frame = wxDynamicCast(wxGetTopLevelParent(parent), wxFrame)) workbench::GiveToolHelpInStatusBar(*toolBar_, *frame);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(toolBar_, 0, wxEXPAND);
    sizer->Add(grid_, 1, wxEXPAND | wxALL, 1);
    sizer->Add(description_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 1);
    SetSizer(sizer);

    grid_->SetRefusalReason([this](wxPGProperty* row, const std::string& text) {
        const int id = PropertyRowId(row);
        ui::Defined* object = Inspected();
        return id < 0 || !object ? std::string() : CheckRowText(*object, id, text).error;
    });
    grid_->Bind(wxEVT_PG_CHANGING, &CPropertiesViewBar::OnChanging, this);
    grid_->Bind(wxEVT_PG_CHANGED, &CPropertiesViewBar::OnChanged, this);
    grid_->Bind(wxEVT_PG_DOUBLE_CLICK, &CPropertiesViewBar::OnDoubleClick, this);
    grid_->Bind(wxEVT_PG_RIGHT_CLICK, &CPropertiesViewBar::OnRightClick, this);
    grid_->Bind(wxEVT_LEFT_DOWN, &CPropertiesViewBar::OnLeftDown, this);
    grid_->Bind(wxEVT_LEFT_DCLICK, &CPropertiesViewBar::OnLongTextDoubleClick, this);
    grid_->Bind(wxEVT_PG_SELECTED, &CPropertiesViewBar::OnSelected, this);
}

void CPropertiesViewBar::OnSelected(wxPropertyGridEvent& event) {
    event.Skip();
    DescribeSelection();
    // The second click of a double click on a long text lands in the editor its first click
    // opened: the editor passes it on.
    auto* row = dynamic_cast<CLongStringProp*>(event.GetProperty());
    wxWindow* editor = grid_->GetEditorControl();
    if (!row || !editor) return;
    const int id = PropertyRowId(row);
    editor->Bind(wxEVT_LEFT_DCLICK, [this, id](wxMouseEvent&) { CallAfter([this, id] { EditLongText(id); }); });
}

void CPropertiesViewBar::EditLongText(int propId) {
    auto* row = dynamic_cast<CLongStringProp*>(grid_->RowOfProperty(propId));
    if (!row || !grid_->IsPropertyEnabled(row)) return;
    wxVariant value = row->GetValue();
    if (row->DisplayEditorDialog(grid_, value)) grid_->ChangePropertyValue(row, value);
}

void CPropertiesViewBar::DescribeSelection() {
    wxPGProperty* row = grid_->GetSelection();
    if (!row) {
        description_->ShowRow({}, {}, {});
        return;
    }
    const std::string preview = dynamic_cast<CProjectFileProp*>(row) ? RowText(row) : std::string();
    description_->ShowRow(row->GetLabel().utf8_string(), row->GetHelpString().utf8_string(), preview);
}

void CPropertiesViewBar::OnLongTextDoubleClick(wxMouseEvent& event) {
    // A long text opens its box on a double click as on its button.
    const wxPropertyGridHitTestResult hit = grid_->HitTest(event.GetPosition());
    auto* row = dynamic_cast<CLongStringProp*>(hit.GetProperty());
    if (!row) {
        event.Skip();
        return;
    }
    const int id = PropertyRowId(row);
    CallAfter([this, id] { EditLongText(id); });
}

int CPropertiesViewBar::GetObjectId() const { return grid_->GetObjectId(); }

ui::Defined* CPropertiesViewBar::Inspected() const {
    const int id = grid_->GetObjectId();
    return id != 0 ? ide::GetObject(id) : nullptr;
}

const ui::Defined* CPropertiesViewBar::SourceFileOf(const ui::Defined& object) const {
    CDevStudio* studio = ide::GetStudio();
    const auto current = studio ? studio->GetCurrentProject() : decltype(studio->GetCurrentProject())();
    return current ? FindObjectSourceFile(object, current->SourceFilesFolder()) : nullptr;
}

void CPropertiesViewBar::SetAlphabetic(bool alphabetic) {
    // The rebuild would close the row's editor: a typed value is taken first, and one the row
    // refuses stops it, the editor keeping the text and the button the order on show.
    if (alphabetic != alphabetic_ && !TakePendingEdit()) alphabetic = alphabetic_;
    // A click on the pressed button lets it up: it goes down again.
    toolBar_->ToggleTool(kCmdSortAlphabetic, alphabetic);
    toolBar_->ToggleTool(kCmdSortCategorized, !alphabetic);
    toolBar_->Refresh();
    if (alphabetic == alphabetic_) return;
    alphabetic_ = alphabetic;
    grid_->EndEditItem(true);
    CallAfter([this] { OnShowProperties(); });
}

void CPropertiesViewBar::SetObject(int id) {
    if (id == 0 || id == grid_->GetObjectId() || !ide::GetObject(id)) return;
    grid_->EndEditItem(true);
    grid_->SetObjectId(id);
    OnShowProperties();
}

void CPropertiesViewBar::RefreshProperties(int id) {
    if (id != 0 && ide::GetObject(id)) grid_->SetObjectId(id);
    if (!Inspected()) {
        ForgetVanishedObject();
        return;
    }
    OnShowProperties();
}

void CPropertiesViewBar::ForgetVanishedObject() {
    // An undo or redo took the inspected object away: none of its rows stays on show.
    if (grid_->GetObjectId() != 0) Clear();
}

void CPropertiesViewBar::OnShowProperties() {
    controls::CloseInputError(grid_);
    grid_->Freeze();
    grid_->Clear();
    ui::Defined* object = Inspected();
    if (object) {
        object->Refresh();
        const std::vector<GroupSpec> groups = BuildGroups(*object);
        if (alphabetic_) {
            std::vector<RowSpec> rows;
            for (const GroupSpec& group : groups) rows.insert(rows.end(), group.rows.begin(), group.rows.end());
            std::stable_sort(rows.begin(), rows.end(), [](const RowSpec& a, const RowSpec& b) { return a.name < b.name; });
            for (const RowSpec& spec : rows) {
                wxPGProperty* row = grid_->Append(CreatePropertyRow(spec));
                if (!spec.enabled) grid_->EnableProperty(row, false);
            }
        } else {
            for (const GroupSpec& group : groups) {
                auto* category = grid_->Append(new wxPropertyCategory(wxString::FromUTF8(group.caption),
                                                                      GroupName(kFirstGroupData + group.index)));
                for (const RowSpec& spec : group.rows) {
                    wxPGProperty* row = grid_->AppendIn(category, CreatePropertyRow(spec));
                    if (!spec.enabled) grid_->EnableProperty(row, false);
                }
            }
        }
        OnShowEvents(*object);
    }
    grid_->Thaw();
    grid_->Refresh();
    DescribeSelection();
}

void CPropertiesViewBar::OnShowEvents(ui::Defined& object) {
    const ui::Defined* file = SourceFileOf(object);
    if (!file || !file->HasId()) return;
    const int objectId = grid_->GetObjectId();
    ide::QuickParse(file->Id());
    // The parse replaced the file's symbols: everything is looked up again.
    ui::Defined* again = ide::GetObject(objectId);
    CDevStudio* studio = ide::GetStudio();
    const auto current = studio ? studio->GetCurrentProject() : decltype(studio->GetCurrentProject())();
    if (!again || !current) return;
    EventGroupSpec events = BuildEventGroup(*again, current->SourceFilesFolder());
    if (!events.present) return;
    auto* group = grid_->Append(new wxPropertyCategory(wxString::FromUTF8(events.caption), GroupName(kEventGroupData)));
    for (EventRowSpec& row : events.rows) {
        const wxString name = wxString::FromUTF8(row.symbol.SymbolName());
        grid_->AppendIn(group, new CPropEventHandler(name, std::move(row.symbol), wxString::FromUTF8(row.description)));
    }
}

void CPropertiesViewBar::UpdateRows() {
    ui::Defined* object = Inspected();
    if (!object) {
        ForgetVanishedObject();
        return;
    }
    object->Refresh();
    for (wxPropertyGridIterator it = grid_->GetIterator(wxPG_ITERATE_PROPERTIES); !it.AtEnd(); ++it) {
        wxPGProperty* row = *it;
        const int id = PropertyRowId(row);
        if (id < 0) continue;
        const std::optional<RowSpec> spec = RowOf(*object, id);
        if (!spec) continue;
        grid_->EnableProperty(row, spec->enabled);
        // Values changed elsewhere (undo, redo, another bar) show here too.
        if (spec->kind == RowKind::Choice) SetRowChoices(row, spec->choices);
        if (RowText(row) == spec->value) continue;
        const bool editing = grid_->GetSelection() == row && grid_->GetEditorControl();
        if (editing) {
            // What the user is typing stays; an editor still showing the row's value (the edit
            // just taken, then undone from the menu) shows the new one.
            const auto* typed = wxDynamicCast(grid_->GetEditorControl(), wxTextCtrl);
            if (typed && typed->GetValue().utf8_string() != RowText(row)) continue;
        }
        SetRowText(row, spec->value);
        grid_->RefreshValue(row);
    }
    UpdateEventRows();
}

void CPropertiesViewBar::UpdateEventRows() {
    ui::Defined* object = Inspected();
    if (!object || !dynamic_cast<ui::Programmable*>(object)) return;
    wxPGProperty* group = grid_->GetPropertyByName(GroupName(kEventGroupData));
    const ui::Defined* file = SourceFileOf(*object);
    if (!group || !file || !file->HasId()) return;
    const int objectId = grid_->GetObjectId();
    ide::QuickParse(file->Id());
    object = ide::GetObject(objectId);
    file = object ? SourceFileOf(*object) : nullptr;
    if (!file) return;
    for (unsigned i = 0; i < group->GetChildCount(); ++i) {
        auto* row = dynamic_cast<CPropEventHandler*>(group->Item(i));
        if (!row) continue;
        // The handler is looked for under the object's name as it is now: a rename is followed.
        const ui::Defined* owner = ide::GetObject(row->Symbol().OwnerId());
        const std::string qualifier = owner && row->Symbol().OwnerId() != 0 ? owner->Name() : row->Symbol().Qualifier();
        ui::Symbol symbol(qualifier, row->Symbol().SymbolName(), row->Symbol().Kind(), 0, row->Symbol().File());
        symbol.SetOwnerId(row->Symbol().OwnerId());
        MatchEventHandler(file, symbol);
        row->SetSymbol(std::move(symbol));
        grid_->RefreshProperty(row);
    }
}

void CPropertiesViewBar::OnSourceFileChanged(const std::string& path) {
    const ui::Defined* object = Inspected();
    if (!object) return;
    for (const ui::Defined* o = object; o; o = o->Parent()) {
        if (!o->HasProp(PALM::kPropSource)) continue;
        const std::string source = o->GetProp(PALM::kPropSource).ToString();
        if (!source.empty() && SourceFileOf(*object) && path.find(source) != std::string::npos) UpdateEventRows();
        return;
    }
}

void CPropertiesViewBar::ObjectRemoved(int id) {
    if (id == grid_->GetObjectId()) Clear();
}

void CPropertiesViewBar::Clear() {
    controls::CloseInputError(grid_);
    grid_->SetObjectId(0);
    grid_->Clear();
    grid_->Refresh();
    DescribeSelection();
}

void CPropertiesViewBar::PropertySet(int propId, int value) {
    if (wxPGProperty* row = grid_->RowOfProperty(propId)) {
        SetRowText(row, std::to_string(value));
        grid_->RefreshValue(row);
    }
}

bool CPropertiesViewBar::HasPendingEdit() const {
    wxPGProperty* row = grid_->GetSelection();
    if (!row || !grid_->GetEditorControl() || !grid_->IsEditorsValueModified()) return false;
    // Typed back to the row's value, the text is no change.
    const auto* typed = dynamic_cast<const wxTextEntry*>(grid_->GetEditorControl());
    return !typed || typed->GetValue() != row->GetValueAsString(wxPG_EDITABLE_VALUE);
}

bool CPropertiesViewBar::TakePendingEdit() {
    // The edit road of Return: checked, written, one undo step; a refusal keeps the editor open.
    return !HasPendingEdit() || grid_->CommitChangesFromEditor();
}

void CPropertiesViewBar::DropPendingEdit() { grid_->DropRefusedEdit(); }

void CPropertiesViewBar::GiveKeysBackToPendingEdit() {
    if (!HasPendingEdit()) return;
    // The editor puts the kept typing back as it takes the keys; asked again, the row refuses
    // it again, the balloon saying why at the row.
    grid_->GetEditorControl()->SetFocus();
    TakePendingEdit();
}

bool CPropertiesViewBar::HasGivenUpEdit() const { return grid_->CanBringBackGivenUpEdit(); }

void CPropertiesViewBar::BringBackGivenUpEdit() { grid_->BringBackGivenUpEdit(); }

void CPropertiesViewBar::OnChanging(wxPropertyGridEvent& event) {
    wxPGProperty* row = event.GetProperty();
    const int id = PropertyRowId(row);
    if (id < 0) return;
    ui::Defined* object = Inspected();
    if (!object) {
        event.Veto();
        return;
    }
    wxVariant pending = event.GetValue();
    const std::string text = row->ValueToString(pending, wxPG_FULL_VALUE).utf8_string();
    const RowWrite check = CheckRowText(*object, id, text);
    if (check.written) return;
    event.Veto();
    event.SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY);
    // The grid reports the refusal with this reason.
    event.SetValidationFailureMessage(wxString::FromUTF8(check.error));
}

void CPropertiesViewBar::OnChanged(wxPropertyGridEvent& event) {
    wxPGProperty* row = event.GetProperty();
    const int id = PropertyRowId(row);
    ui::Defined* object = Inspected();
    CDevStudio* studio = ide::GetStudio();
    if (id < 0 || !object || !studio) return;
    const int objectId = grid_->GetObjectId();
    const RowWrite write = WriteRowText(*object, id, RowText(row));
    if (!write.written) {
        // Nothing was stored: the row shows the object's value again.
        if (auto spec = RowOf(*object, id)) SetRowText(row, spec->value);
        if (!write.error.empty()) grid_->ShowInputError(row, write.error);
        return;
    }
    // What the value changes besides itself (a height that follows the font, rows shown or
    // hidden) belongs to the same step: the object is refreshed before the checkpoint.
    refreshPending_ = object->Refresh() != 0;
    studio->CheckPoint(objectId);
    if (id == ui::kPropName) studio->AddResourceSymbols();
    if (id >= ui::kPropX && id <= ui::kPropH) ide::FormDesigner::InvalidateObject(objectId);
    ide::SyncTrackers();
    const bool choice = dynamic_cast<wxEnumProperty*>(row) != nullptr;
    // The grid is never rebuilt or refreshed inside its own change event.
    CallAfter([this, objectId, choice] {
        if (refreshPending_ && grid_->GetObjectId() == objectId) {
            refreshPending_ = false;
            UpdateRows();
        }
        // A press elsewhere may have taken the value, the editor losing the keys to it, and
        // picked another object by now: the designers stay with that one, and only the tree's
        // text follows the change.
        if (grid_->GetObjectId() != objectId) {
            if (ide::ProjectTreeBar* tree = ide::bars::ResourceTree()) tree->UpdateNodeText(objectId);
            return;
        }
        if (choice) ide::FormDesigner::ShowObject(objectId);
        ide::NotifyObjectRenamed(objectId);
        DescribeSelection();
    });
}

void CPropertiesViewBar::OnDoubleClick(wxPropertyGridEvent& event) {
    if (auto* row = dynamic_cast<CPropEventHandler*>(event.GetProperty())) row->OpenExisting();
}

void CPropertiesViewBar::OnRightClick(wxPropertyGridEvent& event) {
    auto* row = dynamic_cast<CProjectFileProp*>(event.GetProperty());
    if (!row) return;
    const std::string value = RowText(row);
    if (value.empty()) return;
    wxMenu menu;
    constexpr int kEdit = 1;
    menu.Append(kEdit, "Edit");
    if (grid_->GetPopupMenuSelectionFromUser(menu) == kEdit) OpenInBitmapEditor(value);
}

void CPropertiesViewBar::OnLeftDown(wxMouseEvent& event) {
    // The event rows' buttons act on a click whether or not their row is selected.
    const wxPropertyGridHitTestResult hit = grid_->HitTest(event.GetPosition());
    auto* row = dynamic_cast<CPropEventHandler*>(hit.GetProperty());
    if (row && hit.GetColumn() == 1) {
        row->Activate();
        return;
    }
    event.Skip();
}

}  // namespace designers
