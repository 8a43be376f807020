// The area below the inspector's grid: the selected row's name and description, and for a
// bitmap-file row a preview of the picture it names.
#pragma once

#include <optional>
#include <string>

#include <wx/bitmap.h>
#include <wx/panel.h>

#include "kovra/model/draw/image.h"

namespace designers {

// The picture a bitmap row's value names: a ".bmp" file (letter case ignored), resolved against
// the project, read only when it is a regular local file within the reader's size limits.
std::optional<ui::Image> LoadBitmapPreview(const std::string& value);

class CRowDescription : public wxPanel {
public:
    explicit CRowDescription(wxWindow* parent);

    // An empty preview value shows no picture.
    void ShowRow(const std::string& name, const std::string& description, const std::string& previewValue);
    bool HasPreview() const { return preview_.IsOk(); }
    const std::string& RowName() const { return name_; }

private:
    void OnPaint(wxPaintEvent& event);

    std::string name_;
    std::string description_;
    wxBitmap preview_;
};

}  // namespace designers
