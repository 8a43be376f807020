#include "kovra/workbench/options/editor_settings.h"

#include <wx/settings.h>
#include <wx/stc/stc.h>

namespace workbench {
namespace {

// A text without a face keeps the default GUI font's face; one without a size keeps its height.
wxFont EditorFont(const FontSpec& spec) {
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (!spec.face.empty()) font.SetFaceName(wxString::FromUTF8(spec.face));
    if (spec.size > 0) font.SetPointSize(spec.size);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    return font;
}

}  // namespace

void ApplyEditorSettings(wxStyledTextCtrl& editor, const EditorOptions& options) {
    // Face and size only, so that every style keeps its own weight and colours.
    const wxFont font = EditorFont(options.font);
    for (int style = 0; style <= wxSTC_STYLE_LASTPREDEFINED; ++style) {
        editor.StyleSetFaceName(style, font.GetFaceName());
        editor.StyleSetSize(style, font.GetPointSize());
    }

    editor.SetMarginType(kLineNumberMargin, wxSTC_MARGIN_NUMBER);
    editor.SetMarginWidth(kLineNumberMargin, options.lineNumbers ? kLineNumberMarginWidth : 0);

    editor.SetUseTabs(options.keepTabs);
    const int tabSize = options.tabSize > 0 ? options.tabSize : 1;
    editor.SetTabWidth(tabSize);
    editor.SetIndent(tabSize);

    editor.SetProperty("fold", options.outline ? "1" : "0");
    editor.SetMarginType(kOutlineMargin, wxSTC_MARGIN_SYMBOL);
    editor.SetMarginMask(kOutlineMargin, wxSTC_MASK_FOLDERS);
    editor.SetMarginSensitive(kOutlineMargin, options.outline);
    editor.SetMarginWidth(kOutlineMargin, options.outline ? kOutlineMarginWidth : 0);
    if (options.outline) {
        editor.Colourise(0, -1);  // outline the whole text again
    } else {
        // Hidden folds would stay out of sight with their margin gone.
        for (int line = 0; line < editor.GetLineCount(); ++line)
            if (!editor.GetFoldExpanded(line)) editor.ToggleFold(line);
    }
    editor.EnsureCaretVisible();
    editor.Refresh();
}

}  // namespace workbench
