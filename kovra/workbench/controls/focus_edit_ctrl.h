// An edit field that filters what reaches it: typed characters, pasted text (keys, context
// menu, middle click) and dropped text or files all pass the same character rule.
#pragma once

#include <optional>

#include <wx/textctrl.h>

#include "kovra/workbench/controls/char_filter.h"

class CFocusEditCtrl : public wxTextCtrl {
public:
    CFocusEditCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxString(), long style = 0);

    void SetForbiddenChars(std::optional<wxString> chars) { filter_.SetForbidden(std::move(chars)); }
    void SetAllowedChars(std::optional<wxString> chars) { filter_.SetAllowed(std::move(chars)); }
    // Whether dropped files put their path into the edit; dropped text is always taken, filtered.
    void EnableFileDrop(bool enable) { fileDrop_ = enable; }
    bool AcceptsFileDrop() const { return fileDrop_; }

    // Replaces the selection with the filtered text as one undoable change.
    void InsertFiltered(const wxString& text);
    // What a drop does: the first file's path (at most 259 characters), or the text.
    bool DropFiles(const wxArrayString& files);
    void DropText(const wxString& text);
    // The clipboard's text (or the primary selection's), filtered, replaces the selection.
    void PasteFiltered(bool primarySelection = false);

private:
    void OnChar(wxKeyEvent& event);
    void OnPasteRequest(wxClipboardTextEvent& event);
    void OnMiddleDown(wxMouseEvent& event);

    controls::CharFilter filter_;
    bool fileDrop_ = true;
};
