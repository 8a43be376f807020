/*
 * Answers a request for an art id with a bitmap: a built-in PNG when one carries that id,
 * otherwise a sign drawn through a graphics context on a transparent image. Nothing takes effect
 * until InstallKovraArt pushes the provider, and from then on wxArtProvider asks it before those
 * already registered. An id it does not know gets a null bitmap, which sends wxArtProvider on to
 * the next provider.
 */
#include "kovra/workbench/controls/kovra_art.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "kovra/workbench/controls/command_pictures.h"

namespace controls {
namespace {

wxImage TransparentImage(int side) {
    wxImage image(side, side);
    image.InitAlpha();
    // InitAlpha leaves the image opaque, so without this the parts no shape covers would show as a
    // black square.
    std::fill_n(image.GetAlpha(), side * side, 0);
    return image;
}

// Draws the white mark of a round sign: "!" for a warning (on a triangle), "i", "?" or a cross.
enum class Sign { Warning, Error, Question, Information };

// All positions are fractions of the side s, so one set of numbers serves every size: at 32 the
// triangle's top is at (16, 1.92). Pen widths have a lower limit to stay visible when small: the
// triangle's edge is 2 wide at 32, and 1 at 16 and below.
void DrawSign(wxGraphicsContext& gc, Sign sign, double s) {
    const wxColour outline(60, 60, 60);
    if (sign == Sign::Warning) {
        wxGraphicsPath triangle = gc.CreatePath();
        triangle.MoveToPoint(s * 0.5, s * 0.06);
        triangle.AddLineToPoint(s * 0.96, s * 0.92);
        triangle.AddLineToPoint(s * 0.04, s * 0.92);
        triangle.CloseSubpath();
        gc.SetBrush(wxBrush(wxColour(245, 194, 17)));
        gc.SetPen(wxPen(wxColour(122, 92, 0), std::max(1.0, s / 16)));
        gc.DrawPath(triangle);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(*wxBLACK_BRUSH);
        gc.DrawRectangle(s * 0.45, s * 0.32, s * 0.10, s * 0.34);
        gc.DrawEllipse(s * 0.44, s * 0.72, s * 0.12, s * 0.12);
        return;
    }
    const wxColour fill = sign == Sign::Error ? wxColour(204, 40, 40) : wxColour(38, 100, 196);
    gc.SetBrush(wxBrush(fill));
    gc.SetPen(wxPen(outline.ChangeLightness(120), std::max(1.0, s / 32)));
    gc.DrawEllipse(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(*wxWHITE_BRUSH);
    switch (sign) {
    case Sign::Error: {
        gc.SetPen(wxPen(*wxWHITE, std::max(2.0, s * 0.12)));
        gc.StrokeLine(s * 0.32, s * 0.32, s * 0.68, s * 0.68);
        gc.StrokeLine(s * 0.68, s * 0.32, s * 0.32, s * 0.68);
        break;
    }
    case Sign::Information:
        gc.DrawEllipse(s * 0.43, s * 0.20, s * 0.14, s * 0.14);
        gc.DrawRectangle(s * 0.44, s * 0.40, s * 0.12, s * 0.40);
        break;
    case Sign::Question: {
        wxFont font(wxFontInfo(std::max(6.0, s * 0.62)).Family(wxFONTFAMILY_SWISS).Bold());
        gc.SetFont(font, *wxWHITE);
        double w = 0, h = 0;
        gc.GetTextExtent("?", &w, &h);
        // Centred by the measured extent, since the glyph's size depends on the font found.
        gc.DrawText("?", (s - w) / 2, (s - h) / 2);
        break;
    }
    // Not reached: the triangle's branch has returned before the switch.
    case Sign::Warning:
        break;
    }
}

// A small handheld with a green screen and a stylus stroke.
void DrawApp(wxGraphicsContext& gc, double s) {
    gc.SetPen(wxPen(wxColour(40, 40, 48), std::max(1.0, s / 24)));
    gc.SetBrush(wxBrush(wxColour(92, 96, 110)));
    gc.DrawRoundedRectangle(s * 0.18, s * 0.04, s * 0.64, s * 0.92, s * 0.10);
    gc.SetBrush(wxBrush(wxColour(170, 200, 120)));
    gc.DrawRectangle(s * 0.26, s * 0.12, s * 0.48, s * 0.48);
    gc.SetPen(wxPen(wxColour(30, 60, 30), std::max(1.0, s / 20)));
    gc.StrokeLine(s * 0.32, s * 0.24, s * 0.60, s * 0.24);
    gc.StrokeLine(s * 0.32, s * 0.36, s * 0.52, s * 0.36);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(210, 210, 215)));
    for (int i = 0; i < 4; ++i) gc.DrawEllipse(s * (0.25 + i * 0.13), s * 0.72, s * 0.10, s * 0.10);
}

// The built-in picture of that art drawn at the size nearest to side, made that size; null for an
// art with no such picture.
wxBitmap CommandPictureOf(const wxArtID& id, int side) {
    const CommandPicture* nearest = nullptr;
    const wxScopedCharBuffer name = id.utf8_str();
    // Only a strictly smaller difference replaces the choice, so on a tie the earlier entry stays:
    // for a side of 20, pictures of 16 and 24 are both 4 away and the one listed first is taken.
    for (const CommandPicture& picture : CommandPictures())
        if (std::strcmp(name.data(), picture.art) == 0 && (!nearest || std::abs(picture.side - side) < std::abs(nearest->side - side)))
            nearest = &picture;
    if (!nearest) return wxNullBitmap;
    wxImage image = ImageFromPng({nearest->png, nearest->size});
    if (!image.IsOk()) return wxNullBitmap;
    if (image.GetWidth() != side || image.GetHeight() != side) image.Rescale(side, side, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

class KovraArt : public wxArtProvider {
protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& wanted) override {
        // Pictures are square, so the shorter side decides: 24 by 16 gives 16. A size with a part
        // left at its default gives 0 here and takes the standard side below, 32 for message boxes
        // and the program's icon, 16 for the rest.
        int side = wanted.IsFullySpecified() ? std::min(wanted.x, wanted.y) : 0;
        if (side <= 0) side = (client == wxART_MESSAGE_BOX || id == kArtKovraApp) ? 32 : 16;
        if (wxBitmap picture = CommandPictureOf(id, side); picture.IsOk()) return picture;
        wxImage image = TransparentImage(side);
        {
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
            if (!gc) return wxNullBitmap;
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            if (id == wxART_WARNING) DrawSign(*gc, Sign::Warning, side);
            else if (id == wxART_ERROR) DrawSign(*gc, Sign::Error, side);
            else if (id == wxART_QUESTION) DrawSign(*gc, Sign::Question, side);
            else if (id == wxART_INFORMATION) DrawSign(*gc, Sign::Information, side);
            else if (id == kArtKovraApp) DrawApp(*gc, side);
            else return wxNullBitmap;
        }  // the context writes into the image when it goes
        return wxBitmap(image);
    }
};

}  // namespace

wxImage ImageFromPng(std::span<const unsigned char> png) {
    // Loading needs the PNG handler registered; the check keeps a second one out, and wxImage owns
    // the one added.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    // The stream reads the caller's bytes in place, so they need to last only for this call.
    wxMemoryInputStream stream(png.data(), png.size());
    return wxImage(stream, wxBITMAP_TYPE_PNG);
}

void InstallKovraArt() {
    // A second Push would put another provider of the same pictures in the list.
    static bool installed = false;
    if (installed) return;
    installed = true;
    wxArtProvider::Push(new KovraArt);  // the art providers' list owns it
}

}  // namespace controls
