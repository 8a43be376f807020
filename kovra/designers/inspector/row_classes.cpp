/*
 * Gives some grid rows their own behaviour: a long text edited in an input box, a bitmap file
 * picked in a dialog, and an event row that draws its own button. Both DisplayEditorDialog
 * overrides return true with the value replaced when the user accepts, and false with the value
 * untouched on cancel; they do not write to the object themselves. An event row holds a symbol,
 * and whether its handler exists decides the row's text, its font, the button and what Activate
 * does. Each use of the studio first tests it for null.
 */
#include "kovra/designers/inspector/row_classes.h"

#include <algorithm>
#include <filesystem>

#include <wx/dc.h>
#include <wx/filedlg.h>
#include <wx/settings.h>
#include <wx/propgrid/propgrid.h>
#include <wx/utils.h>

#include "kovra/designers/inspector/inspected_object.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/property_rows.h"
#include "kovra/designers/tree/symbol_jump.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/ide_options.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/edit_dialogs.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/project/services/input_check.h"
#include "kovra/res/string_table.h"
#include "kovra/support/text_case.h"

namespace designers {

namespace {

constexpr int kEnterTextTitle = 12156;
constexpr int kEnterTextDescription = 12157;
constexpr int kEnterTextIcon = 180;

// The value cell of an event row: the mark "!" when the handler exists, then a button three
// row heights wide at the right end with its action.
class EventCellRenderer : public wxPGDefaultRenderer {
public:
    bool Render(wxDC& dc, const wxRect& rect, const wxPropertyGrid* pg, wxPGProperty* property, int column, int item,
                int flags) const override {
        if (column != 1) return wxPGDefaultRenderer::Render(dc, rect, pg, property, column, item, flags);
        const auto* row = dynamic_cast<const CPropEventHandler*>(property);
        const bool exists = row && row->HandlerExists();
        dc.SetBrush(wxBrush(pg->GetCellBackgroundColour()));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(rect);
        dc.SetTextForeground(pg->GetCellTextColour());
        if (exists) {
            const wxSize mark = dc.GetTextExtent("!");
            dc.DrawText("!", rect.x + 3, rect.y + (rect.height - mark.y) / 2);
        }
        // The button gives way in a narrow cell so that six pixels stay free for the mark. A cell
        // at x = 100, 200 wide and 20 high, gives a width of 60 and a button from 240 to 297; a
        // cell 50 wide gives 44.
        const int width = std::min(rect.width - 6, rect.height * 3);
        const wxRect button(rect.GetRight() - width + 1, rect.y + 1, width - 2, rect.height - 2);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.DrawRectangle(button);
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
        dc.DrawLabel(exists ? "Goto" : "Add", button, wxALIGN_CENTER);
        return false;
    }
};

}  // namespace

CLongStringProp::CLongStringProp(const wxString& label, const wxString& name, const wxString& value)
    : wxLongStringProperty(label, name, value) {}

namespace {

// The long text is checked inside its box, so that a refused text stays there for correction
// with the reason beside it instead of being lost when the box has closed.
class LongTextCheck : public CInputCheck {
public:
    LongTextCheck(int objectId, int propId) : objectId_(objectId), propId_(propId) {}
    bool Check(const std::string& value, std::string& error) override {
        ui::Defined* object = ide::GetObject(objectId_);
        if (!object) return true;  // nothing to check against; the grid refuses the write
        // The box holds plain text and the row holds the escaped form. Escaping here as
        // DisplayEditorDialog does makes the verdict apply to the very string the row will
        // receive.
        const RowWrite verdict = CheckRowText(*object, propId_, ui::EscapeText(value));
        error = verdict.error;
        return verdict.written;
    }

private:
    int objectId_;
    int propId_;
};

}  // namespace

bool CLongStringProp::DisplayEditorDialog(wxPropertyGrid* grid, wxVariant& value) {
    auto* list = dynamic_cast<CPropertiesList*>(grid);
    // Declared at this level because request.check keeps a bare pointer to it, which must stay
    // valid until AskInput returns. A grid that is not a CPropertiesList, or that has no object,
    // gets no check.
    std::optional<LongTextCheck> check;
    if (list && list->GetObjectId() != 0) check.emplace(list->GetObjectId(), PropertyRowId(this));
    ide::InputBoxRequest request;
    request.check = check ? &*check : nullptr;
    request.dialogId = ide::kInputBoxLongText;
    request.title = res::LoadString(kEnterTextTitle);
    request.description = res::LoadString(kEnterTextDescription);
    request.icon = kEnterTextIcon;
    request.allowEmpty = true;
    request.value = ui::UnescapeText(value.GetString().utf8_string());
    const std::optional<std::string> answer = ide::Dialogs().AskInput(request);
    // Only a missing answer is a cancel; an empty text is a real value and goes on to the row.
    if (!answer) return false;
    value = wxString::FromUTF8(ui::EscapeText(*answer));
    return true;
}

CProjectFileProp::CProjectFileProp(const wxString& label, const wxString& name, const wxString& value)
    : wxFileProperty(label, name, value) {
    // DisplayEditorDialog repeats this filter as its own literal, so the two must change together.
    SetAttribute(wxPG_FILE_WILDCARD, "Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*");
}

// Compares without regard to case and cuts by length, so a folder ending in a separator leaves a
// relative path: "C:\Work\" turns "c:\work\img\a.bmp" into "img\a.bmp". A path that is no longer
// than the folder, or does not begin with it, comes back whole.
std::string StripProjectFolder(const std::string& path, const std::string& projectFolder) {
    if (projectFolder.empty() || path.size() <= projectFolder.size()) return path;
    if (!EqualsNoCase(path.substr(0, projectFolder.size()), projectFolder)) return path;
    return path.substr(projectFolder.size());
}

bool CProjectFileProp::DisplayEditorDialog(wxPropertyGrid* pg, wxVariant& value) {
    wxFileDialog dialog(pg, wxFileSelectorPromptStr, wxString(), value.GetString(),
                        "Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*", wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK) return false;
    CDevStudio* studio = ide::GetStudio();
    const std::string folder = studio ? studio->GetProjectFolder() : std::string();
    value = wxString::FromUTF8(StripProjectFolder(dialog.GetPath().utf8_string(), folder));
    return true;
}

// Returns false as soon as the value, studio, options, editor setting or file is lacking. True
// says only that the editor was started, because the launch does not wait for it.
bool OpenInBitmapEditor(const std::string& value) {
    CDevStudio* studio = ide::GetStudio();
    if (value.empty() || !studio) return false;
    const auto options = studio->GetOptions();
    if (!options) return false;
    std::string editor;
    try {
        editor = options->GetText(kOptBitmapEditor);
    } catch (const std::exception&) {
        return false;
    }
    if (editor.empty()) return false;
    std::string path = value;
    studio->ResolveSourcePath(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    // The path is one argument of the editor, whatever characters it holds.
    const wxString program = wxString::FromUTF8(editor);
    const wxString file = wxString::FromUTF8(path);
    // These pointers reach into the two named strings, which must therefore outlive the call.
    const wchar_t* argv[] = {program.wc_str(), file.wc_str(), nullptr};
    return wxExecute(argv, wxEXEC_ASYNC) != 0;
}

CPropEventHandler::CPropEventHandler(const wxString& name, ui::Symbol symbol, const wxString& description)
    : wxStringProperty(name, kEventRowPrefix + name, wxString()), symbol_(std::move(symbol)) {
    SetHelpString(description);
    ChangeFlag(wxPG_PROP_READONLY, true);
    ShowState();
}

void CPropEventHandler::SetSymbol(ui::Symbol symbol) {
    symbol_ = std::move(symbol);
    ShowState();
}

// Stores the text and label font for the handler's present state, so it must run again after a
// change, as SetSymbol does. The renderer instead asks HandlerExists at each paint. The font is
// set in both cases, so a label loses its bold when the handler is gone.
void CPropEventHandler::ShowState() {
    const bool exists = HandlerExists();
    SetValue(wxVariant(wxString(exists ? "Goto" : "Add")));
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (exists) font.MakeBold();
    GetCell(0).SetFont(font);
}

wxPGCellRenderer* CPropEventHandler::GetCellRenderer(int column) const {
    // One renderer can serve all event rows because it reads what it draws from the row it is
    // given. The static keeps the initial reference for itself, so the grid's releases never bring
    // the count to zero and delete it.
    static EventCellRenderer renderer;
    if (column != 1) return wxStringProperty::GetCellRenderer(column);
    renderer.IncRef();  // the grid releases what it is given
    return &renderer;
}

void CPropEventHandler::Activate() const {
    if (HandlerExists())
        PostGotoSymbol(symbol_);
    else
        PostAddHandler(symbol_);
}

void CPropEventHandler::OpenExisting() const {
    // The call below is AddEventHandler although only an existing handler is to be opened, so this
    // test must come first.
    if (!HandlerExists()) return;
    if (CDevStudio* studio = ide::GetStudio()) studio->AddEventHandler(symbol_);
}

}  // namespace designers
