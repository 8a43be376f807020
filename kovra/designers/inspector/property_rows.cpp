/*
 * Builds the property grid rows and later reads or updates them. A RowSpec decides the row class,
 * and the property id is written into the row's grid name, so that PropertyRowId can lead from a
 * row back to its property. Text is UTF-8 on the model side and wxString in the grid, and is
 * converted here. SetRowText and SetRowChoices tell the row classes apart by dynamic_cast, so a
 * new class in CreatePropertyRow may need a branch there too.
 */
#include "kovra/designers/inspector/property_rows.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

#include "kovra/designers/inspector/row_classes.h"
#include "kovra/workbench/controls/number_prop.h"

namespace designers {
namespace {

constexpr const char* kRowPrefix = "prop";

wxPGChoices ChoicesOf(const std::vector<std::string>& names, const std::string& current) {
    wxPGChoices choices;
    for (const std::string& name : names) choices.Add(wxString::FromUTF8(name));
    // A text value that no choice names still shows.
    if (!current.empty() && choices.Index(wxString::FromUTF8(current)) == wxNOT_FOUND)
        choices.Add(wxString::FromUTF8(current));
    return choices;
}

}  // namespace

std::string PropertyRowName(int propId) { return kRowPrefix + std::to_string(propId); }

// "prop12" gives 12. A null row, a name without the prefix, and a prefix followed by no number or
// by one too large for int all give -1.
int PropertyRowId(const wxPGProperty* row) {
    if (!row) return -1;
    const std::string name = row->GetName().utf8_string();
    if (name.rfind(kRowPrefix, 0) != 0) return -1;
    try {
        return std::stoi(name.substr(std::string(kRowPrefix).size()));
    } catch (const std::exception&) {
        return -1;
    }
}

// The caller owns the new row until it hands it to a grid. spec.enabled is not applied here.
wxPGProperty* CreatePropertyRow(const RowSpec& spec) {
    const wxString label = wxString::FromUTF8(spec.name);
    const wxString name = wxString::FromUTF8(PropertyRowName(spec.id));
    const wxString value = wxString::FromUTF8(spec.value);
    wxPGProperty* row = nullptr;
    switch (spec.kind) {
        case RowKind::None: return nullptr;
        case RowKind::Text: row = new wxStringProperty(label, name, value); break;
        case RowKind::LongText: row = new CLongStringProp(label, name, value); break;
        case RowKind::BitmapFile: row = new CProjectFileProp(label, name, value); break;
        case RowKind::Integer: row = new controls::NumberProp(label, name, std::atol(spec.value.c_str())); break;
        case RowKind::Choice: {
            wxPGChoices choices = ChoicesOf(spec.choices, spec.value);
            row = new wxEnumProperty(label, name, choices, 0);
            const int index = choices.Index(value);
            if (index != wxNOT_FOUND) row->SetChoiceSelection(index);
            break;
        }
    }
    row->SetHelpString(wxString::FromUTF8(spec.description));
    // MakeRowSpec clears editable for every Choice and LongText row because nothing is typed in
    // place there. The read-only flag would also block their list or input box, so these two kinds
    // are left out.
    if (!spec.editable && spec.kind != RowKind::Choice && spec.kind != RowKind::LongText)
        row->ChangeFlag(wxPG_PROP_READONLY, true);
    return row;
}

wxPGProperty* CreatePropertyRow(const ui::prop& p) { return CreatePropertyRow(MakeRowSpec(p)); }

bool IsPropertyVisible(const ui::prop& p) { return !(p.Attributes() & ui::kAttrHidden); }

std::string RowText(const wxPGProperty* row) {
    if (!row) return {};
    return row->GetValueAsString(wxPG_FULL_VALUE).utf8_string();
}

void SetRowText(wxPGProperty* row, const std::string& text) {
    if (!row || RowText(row) == text) return;
    const wxString value = wxString::FromUTF8(text);
    if (dynamic_cast<wxEnumProperty*>(row)) {
        const int index = row->GetChoices().Index(value);
        // A name that is not in the list leaves the old selection in place.
        if (index != wxNOT_FOUND) row->SetChoiceSelection(index);
        return;
    }
    if (dynamic_cast<wxIntProperty*>(row)) {
        row->SetValue(wxVariant(std::atol(text.c_str())));
        return;
    }
    row->SetValue(wxVariant(value));
}

void SetRowChoices(wxPGProperty* row, const std::vector<std::string>& names) {
    if (!dynamic_cast<wxEnumProperty*>(row)) return;
    // The text is saved before the choices change because an index may then mean another name:
    // with "B" chosen, going from A, B to B, C moves it from index 1 to index 0.
    const std::string current = RowText(row);
    std::vector<std::string> now;
    for (unsigned i = 0; i < row->GetChoices().GetCount(); ++i) now.push_back(row->GetChoices().GetLabel(i).utf8_string());
    if (now == names) return;
    row->SetChoices(ChoicesOf(names, {}));
    const int index = row->GetChoices().Index(wxString::FromUTF8(current));
    if (index != wxNOT_FOUND) row->SetChoiceSelection(index);
}

}  // namespace designers
