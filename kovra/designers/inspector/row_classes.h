// The inspector's own rows (its numbers are the grids' NumberProp): a long text edited in the input box, a bitmap file
// chosen in the file dialog (stored relative to the project folder when inside it), and one event
// of the inspected object with its "Goto" or "Add" action.
#pragma once

#include <string>

#include <wx/propgrid/props.h>

#include "kovra/model/core/symbol.h"

namespace designers {

class CLongStringProp : public wxLongStringProperty {
public:
    CLongStringProp(const wxString& label, const wxString& name, const wxString& value);
    bool DisplayEditorDialog(wxPropertyGrid* pg, wxVariant& value) override;
};

class CProjectFileProp : public wxFileProperty {
public:
    CProjectFileProp(const wxString& label, const wxString& name, const wxString& value);
    bool DisplayEditorDialog(wxPropertyGrid* pg, wxVariant& value) override;
};

// A path chosen for a bitmap row: without the project folder when it lies inside it.
std::string StripProjectFolder(const std::string& path, const std::string& projectFolder);
// Opens the bitmap row's file in the bitmap editor of the options, as a program with its
// argument (never through a shell). False when there is no editor or no file.
bool OpenInBitmapEditor(const std::string& value);

class CPropEventHandler : public wxStringProperty {
public:
    CPropEventHandler(const wxString& name, ui::Symbol symbol, const wxString& description);

    const ui::Symbol& Symbol() const { return symbol_; }
    bool HandlerExists() const { return symbol_.HandlerFlag() != 0; }
    // Takes the handler's state again from a fresh look-up; the row's look follows.
    void SetSymbol(ui::Symbol symbol);

    // The button's action: "Goto" opens the file at the handler's line, "Add" appends its stub.
    void Activate() const;
    // A double click opens an existing handler; nothing otherwise.
    void OpenExisting() const;

    // The value cell draws the mark of an existing handler and the "Goto" or "Add" button.
    wxPGCellRenderer* GetCellRenderer(int column) const override;

private:
    void ShowState();
    ui::Symbol symbol_;
};

inline constexpr const char* kEventRowPrefix = "event.";

}  // namespace designers
