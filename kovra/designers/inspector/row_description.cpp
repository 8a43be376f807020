/*
 * Paints the selected row's name in bold, its description wrapped below, and under that the
 * picture when the row's value names a readable bitmap file. ShowRow stores both texts, loads the
 * picture once and asks for a repaint. OnPaint works from that stored state alone, so repainting
 * never reads the file again.
 */
#include "kovra/designers/inspector/row_description.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "kovra/model/draw/bmp_reader.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/workbench/controls/paragraph_layout.h"

namespace designers {
namespace {

constexpr int kHeight = 90;
constexpr int kMargin = 4;

// Values under four characters leave early, because size() - 4 is unsigned and would wrap round.
// "Logo.BMP" gives the tail ".BMP", lowered to ".bmp", and matches.
bool EndsWithBmp(const std::string& value) {
    if (value.size() < 4) return false;
    std::string tail = value.substr(value.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".bmp";
}

wxBitmap ToBitmap(const ui::Image& image) {
    wxImage out(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const ui::Color c = image.At(x, y);
            // The colour keeps red in its lowest byte, then green, then blue: 0x0000FF comes out
            // as pure red.
            out.SetRGB(x, y, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
    return wxBitmap(out);
}

}  // namespace

std::optional<ui::Image> LoadBitmapPreview(const std::string& value) {
    if (value.empty() || !EndsWithBmp(value)) return std::nullopt;
    std::string path = value;
    ide::ResolveSourcePath(path);
    ui::Image image;
    if (!ui::ReadBmpFile(path, image) || image.Empty()) return std::nullopt;
    return image;
}

CRowDescription::CRowDescription(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, kHeight)) {
    // wxAutoBufferedPaintDC needs this style, and OnPaint fills the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(-1, kHeight));
    Bind(wxEVT_PAINT, &CRowDescription::OnPaint, this);
}

void CRowDescription::ShowRow(const std::string& name, const std::string& description, const std::string& previewValue) {
    name_ = name;
    description_ = description;
    const auto image = LoadBitmapPreview(previewValue);
    // A row without a loadable picture gets an invalid bitmap, which removes the previous row's
    // preview and makes HasPreview false.
    preview_ = image ? ToBitmap(*image) : wxBitmap();
    Refresh();
}

void CRowDescription::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    const wxSize size = GetClientSize();
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    dc.SetFont(font.Bold());
    dc.DrawText(wxString::FromUTF8(name_), kMargin, kMargin);
    // The plain font must be back before the layout, since measure takes its extents from the font
    // set in dc.
    dc.SetFont(font);
    const int top = kMargin + dc.GetCharHeight() + 2;
    const auto measure = [&dc](const std::string& text) {
        const wxSize extent = dc.GetTextExtent(wxString::FromUTF8(text));
        return controls::TextExtent{extent.x, extent.y};
    };
    const auto lines = controls::LayoutParagraph(controls::SplitParagraphWords(description_), size.x - 2 * kMargin,
                                                 size.y - top, controls::ParagraphAlign::Left, measure);
    // With no lines to draw, bottom stays at top and the picture moves up into the description's
    // place.
    int bottom = top;
    for (const auto& line : lines) {
        dc.DrawText(wxString::FromUTF8(line.text), kMargin + line.x, top + line.y);
        bottom = top + line.y + dc.GetCharHeight();
    }
    if (preview_.IsOk()) {
        dc.SetClippingRegion(wxRect(0, bottom + 2, std::min(size.x, ui::kMaxBitmapSide), ui::kMaxBitmapSide));
        dc.DrawBitmap(preview_, kMargin, bottom + 2, false);
        dc.DestroyClippingRegion();
    }
}

}  // namespace designers
