#include "kovra/workbench/options/options_list.h"

#include <climits>

#include <wx/fontenum.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

#include "kovra/project/ide_options.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/controls/checked_property_grid.h"
#include "kovra/workbench/controls/number_prop.h"
#include "kovra/workbench/options/applied_options.h"

namespace workbench {
namespace {

// Rows are named by their option, so that an edit finds its option again.
wxString RowName(int optionId) { return wxString::Format("option%d", optionId); }

wxString Utf8(const std::string& text) { return wxString::FromUTF8(text); }

// The font row starts from the default GUI font with the option's face and size.
wxFont FontOfSpec(const std::string& text) {
    wxFont font = *wxNORMAL_FONT;
    const FontSpec spec = ParseFontSpec(text);
    // A face that is not installed starts the row from the system's fixed-width face.
    if (!spec.face.empty() && !font.SetFaceName(Utf8(spec.face))) font.SetFamily(wxFONTFAMILY_TELETYPE);
    if (spec.size > 0) font.SetPointSize(spec.size);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    return font;
}

// A whole number within the sizes the option may take. A typed text that is none stays in the
// row's editor, refused with its reason, rather than being filtered out key by key; the row's
// limits keep a tab or grid cell of zero from stopping the editor's tab stops and the designer's
// snapping.
wxPGProperty* MakeNumberRow(const wxString& label, const wxString& name, int optionId, long value) {
    using controls::NumberProp;
    switch (optionId) {
    case kOptTabSpace: return new NumberProp(label, name, value, 1, 32, NumberProp::Keys::Free);
    case kOptGridWidth:
    case kOptGridHeight: return new NumberProp(label, name, value, 1, 160, NumberProp::Keys::Free);  // the Palm screen
    default: return new NumberProp(label, name, value, INT_MIN, INT_MAX, NumberProp::Keys::Free);
    }
}

// The font row shows the font as the option writes it, face and size, rather than the kit's
// list of every font attribute; editing still goes through the kit's font parts and dialog.
class FontSpecProperty : public wxFontProperty {
public:
    using wxFontProperty::wxFontProperty;
    wxString ValueToString(wxVariant& value, int flags) const override {
        if (flags & (wxPG_EDITABLE_VALUE | wxPG_FULL_VALUE)) return wxFontProperty::ValueToString(value, flags);
        wxFont font;
        font << value;
        if (!font.IsOk()) return wxFontProperty::ValueToString(value, flags);
        return Utf8(FormatFontSpec(font.GetFaceName().ToStdString(wxConvUTF8), font.GetPointSize()));
    }
};

}  // namespace

CIDEOptionsList::CIDEOptionsList(wxWindow* parent, wxWindowID id, OptionsDraft& draft) : draft_(draft) {
    // Made in two steps, so that the manager makes its grid the one that says why it refuses.
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxPG_DESCRIPTION | wxPG_SPLITTER_AUTO_CENTER | wxPG_BOLD_MODIFIED);
    static_cast<controls::CCheckedPropertyGrid*>(GetGrid())->SayRefusalsOnly();
    AddPage();
    Fill();
    SetDescBoxHeight(FromDIP(56));
    Bind(wxEVT_PG_CHANGED, &CIDEOptionsList::OnChanged, this);
}

wxPGProperty* CIDEOptionsList::MakeRow(int optionId) const {
    const ui::prop& option = draft_.Get(optionId);
    const wxString label = Utf8(option.Name());
    const wxString name = RowName(optionId);
    wxPGProperty* row = nullptr;
    if (optionId == kOptFontType) {
        row = new FontSpecProperty(label, name, FontOfSpec(option.GetString()));
        row->SetHelpString(Utf8(res::LoadString(36206)));
        return row;
    }
    if (optionId == kOptBitmapEditor) {
        row = new wxFileProperty(label, name, Utf8(option.GetString()));
        row->SetAttribute(wxPG_FILE_WILDCARD, Utf8(res::LoadString(36208)));
    } else if (option.Type() == ui::kTypeBool) {
        row = new wxBoolProperty(label, name, option.GetBool());
        row->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
    } else if (option.Type() == ui::kTypeInt && !option.Choices().empty()) {
        wxPGChoices choices;
        for (const ui::Choice& choice : option.Choices()) choices.Add(Utf8(choice.name), choice.value);
        row = new wxEnumProperty(label, name, choices, option.GetInt());
    } else if (option.Type() == ui::kTypeInt) {
        row = MakeNumberRow(label, name, optionId, option.GetInt());
    } else {
        row = new wxStringProperty(label, name, Utf8(option.GetString()));
    }
    row->SetHelpString(Utf8(option.Description()));
    return row;
}

void CIDEOptionsList::Fill() {
    for (const OptionGroup& group : OptionGroups()) {
        const wxString title = Utf8(res::LoadString(group.titleId));
        wxPGProperty* category = Append(new wxPropertyCategory(title, title));
        for (int optionId : group.options) {
            try {
                AppendIn(category, MakeRow(optionId));
            } catch (const std::exception& error) {
                // A row that cannot be made ends the list there.
                GetLog().Write("CIDEOptionsList: no row for option %d: %s", optionId, error.what());
                return;
            }
        }
        category->SetExpanded(true);
    }
}

wxPropertyGrid* CIDEOptionsList::CreatePropertyGrid() const { return new controls::CCheckedPropertyGrid(); }

wxPGProperty* CIDEOptionsList::RowOf(int optionId) const {
    return GetPropertyByName(RowName(optionId));
}

int CIDEOptionsList::OptionOf(const wxPGProperty* row) {
    for (; row; row = row->GetParent()) {
        long id = 0;
        if (row->GetName().StartsWith("option") && row->GetName().Mid(6).ToLong(&id)) return static_cast<int>(id);
    }
    return 0;
}

void CIDEOptionsList::OnChanged(wxPropertyGridEvent& event) {
    const int optionId = OptionOf(event.GetProperty());
    wxPGProperty* row = RowOf(optionId);
    if (!row) return;
    const ui::prop& option = draft_.Get(optionId);
    const wxVariant value = row->GetValue();
    if (optionId == kOptFontType) {
        wxFont font;
        font << value;
        if (font.IsOk()) draft_.SetText(optionId, FormatFontSpec(font.GetFaceName().ToStdString(wxConvUTF8), font.GetPointSize()));
    } else if (option.Type() == ui::kTypeBool) {
        draft_.SetFlag(optionId, value.GetBool());
    } else if (option.Type() == ui::kTypeInt && !option.Choices().empty()) {
        draft_.SetChoice(optionId, row->GetValueAsString().ToStdString(wxConvUTF8));
    } else if (option.Type() == ui::kTypeInt) {
        draft_.SetNumber(optionId, static_cast<int>(value.GetLong()));
    } else {
        draft_.SetText(optionId, value.GetString().ToStdString(wxConvUTF8));
    }
}

}  // namespace workbench
