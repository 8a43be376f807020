// The white strip at the top of a dialog: an icon, a bold title and a word-wrapped description
// that ends with "..." when it does not fit.
#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/window.h>

class CDialogHeaderCtrl : public wxWindow {
public:
    CDialogHeaderCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, const std::string& title = {},
                      const std::string& description = {}, const wxBitmap& icon = wxNullBitmap);

    // Each stores and repaints.
    void SetTitle(const std::string& title);
    void SetDescription(const std::string& description);
    // An empty bitmap shows none.
    void SetIcon(const wxBitmap& icon);

    const std::string& GetTitle() const { return title_; }
    const std::string& GetDescription() const { return description_; }

private:
    void OnPaint(wxPaintEvent& event);

    std::string title_;
    std::string description_;
    wxBitmap icon_;
};
