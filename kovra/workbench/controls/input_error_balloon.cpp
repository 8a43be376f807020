#include "kovra/workbench/controls/input_error_balloon.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/eventfilter.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/textwrapper.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "kovra/workbench/controls/balloon_look.h"
#include "kovra/workbench/controls/balloon_place.h"
#include "kovra/workbench/controls/balloon_time.h"
#include "kovra/workbench/controls/kovra_art.h"

namespace controls {
namespace {

constexpr int kWrapWidth = 320;
const wxString kTitle = "Input Error";

wxColour Colour(Rgb c) { return wxColour(c.r, c.g, c.b); }

std::vector<ShownBalloon>& Shown() {
    static std::vector<ShownBalloon> shown;
    return shown;
}

// Cuts a text into the lines that fit the balloon's width.
class LineCutter : public wxTextWrapper {
public:
    LineCutter(wxWindow* measure, const wxString& text, int width) { Wrap(measure, text, width); }
    const wxArrayString& Lines() const { return lines_; }

protected:
    void OnOutputLine(const wxString& line) override { lines_.push_back(line); }
    void OnNewLine() override {}

private:
    wxArrayString lines_;
};

class BalloonWindow;
BalloonWindow* g_shown = nullptr;

// A popup window: GTK shows it without giving it the focus, so typing stays in the field.
class BalloonWindow : public wxPopupWindow, private wxEventFilter {
public:
    BalloonWindow(wxWindow* owner, const wxString& text) : wxPopupWindow(owner, wxBORDER_NONE), timer_(this) {
        InstallKovraArt();
        SetBackgroundColour(Colour(kBalloonBackground));
        SetForegroundColour(Colour(kBalloonText));
        titleFont_ = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
        SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        icon_ = wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX, wxSize(16, 16));
        lines_ = LineCutter(this, text, kWrapWidth).Lines();
        for (const wxString& line : lines_) {
            const wxSize extent = GetTextExtent(line.empty() ? wxString(" ") : line);
            textSize_.x = std::max(textSize_.x, extent.x);
            textSize_.y += extent.y;
        }
        lineHeight_ = GetCharHeight();
        {
            wxClientDC dc(this);
            dc.SetFont(titleFont_);
            titleSize_ = dc.GetTextExtent(kTitle);
        }
        geometry_ = Layout(false);
        SetSize(geometry_.size);
        Bind(wxEVT_PAINT, &BalloonWindow::OnPaint, this);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Close(); });
        wxEvtHandler::AddFilter(this);
        g_shown = this;
    }

    ~BalloonWindow() override {
        wxEvtHandler::RemoveFilter(this);
        if (g_shown == this) g_shown = nullptr;
    }

    void ShowFor(const wxRect& field, const std::vector<wxRect>& keepClear, int milliseconds) {
        const BalloonPlace place = PlaceBalloon(field, GetSize(), wxGetClientDisplayRect(), keepClear);
        geometry_ = Layout(place.stemDown);
        Move(place.origin);
        Show();
        timer_.StartOnce(milliseconds);
    }

    // Hidden at once, destroyed once the event that closed it has been handled.
    void Close() {
        if (closing_) return;
        closing_ = true;
        timer_.Stop();
        Hide();
        if (g_shown == this) g_shown = nullptr;
        wxWeakRef<wxWindow> self(this);  // the owner may take it along first
        wxTheApp->CallAfter([self] {
            if (self) self->Destroy();
        });
    }

private:
    BalloonGeometry Layout(bool stemDown) const {
        return LayoutBalloon(icon_.IsOk() ? icon_.GetSize() : wxSize(16, 16), titleSize_, textSize_, stemDown);
    }

    // Any key typed and any left or right mouse press anywhere closes the balloon and then goes
    // on to where it was meant: a press elsewhere may well give the row it points at its old
    // value back. So does the owner's window going away (a dialog ended with the balloon up).
    int FilterEvent(wxEvent& event) override {
        if (closing_) return Event_Skip;
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN) {
            Close();
        } else if (type == wxEVT_SHOW && !static_cast<wxShowEvent&>(event).IsShown() &&
                   event.GetEventObject() == wxGetTopLevelParent(GetParent())) {
            Close();
        }
        return Event_Skip;
    }

    void OnPaint(wxPaintEvent&) {
        wxPaintDC dc(this);
        const wxColour background = Colour(kBalloonBackground);
        dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : background));
        dc.Clear();
        dc.SetPen(wxPen(Colour(kBalloonBorder)));
        dc.SetBrush(wxBrush(background));
        dc.DrawRoundedRectangle(geometry_.body, 4);
        // The stem's base overlaps the body by a pixel, and the border under it is painted out.
        const int s = BalloonGeometry::kStemHeight, left = BalloonGeometry::kStemLeft;
        const int tip = geometry_.stemDown ? geometry_.size.y - 1 : 0;
        const int base = geometry_.stemDown ? geometry_.size.y - s - 2 : s + 1;
        const int border = geometry_.stemDown ? geometry_.size.y - s - 1 : s;
        const wxPoint stem[] = {{left, base}, {left, tip}, {left + s, base}};
        dc.DrawPolygon(3, stem);
        dc.SetPen(wxPen(background));
        dc.DrawLine(left + 1, border, left + s, border);

        if (icon_.IsOk()) dc.DrawBitmap(icon_, geometry_.icon, true);
        dc.SetTextForeground(Colour(kBalloonText));
        dc.SetFont(titleFont_);
        dc.DrawText(kTitle, geometry_.title);
        dc.SetFont(GetFont());
        int y = geometry_.text.y;
        for (const wxString& line : lines_) {
            dc.DrawText(line, geometry_.text.x, y);
            y += lineHeight_;
        }
        const wxRect& x = geometry_.closeBox;
        dc.SetPen(wxPen(Colour(kBalloonText), 2));
        dc.DrawLine(x.GetLeft() + 3, x.GetTop() + 3, x.GetRight() - 2, x.GetBottom() - 2);
        dc.DrawLine(x.GetRight() - 2, x.GetTop() + 3, x.GetLeft() + 3, x.GetBottom() - 2);
    }

    wxTimer timer_;
    wxFont titleFont_;
    wxBitmap icon_;
    wxArrayString lines_;
    wxSize textSize_, titleSize_;
    int lineHeight_ = 0;
    BalloonGeometry geometry_;
    bool closing_ = false;
};

}  // namespace

void ShowInputError(wxWindow* owner, const wxRect& at, const std::string& text, const std::vector<wxRect>& keepClear) {
    if (!owner) return;
    Shown().push_back({owner, text});
    if (g_shown) g_shown->Close();
    const wxString message = wxString::FromUTF8(text);
    const wxRect target = at.width > 0 || at.height > 0 ? at : wxRect(at.GetPosition(), wxSize(1, 1));
    auto* balloon = new BalloonWindow(owner, message);  // a child of the owner: it goes with it
    balloon->ShowFor(wxRect(owner->ClientToScreen(target.GetTopLeft()), target.GetSize()), keepClear,
                     GetBalloonDisplayTime(text));
}

void CloseInputError(const wxWindow* owner) {
    if (g_shown && g_shown->GetParent() == owner) g_shown->Close();
}

wxWindow* ShownBalloonWindow() { return g_shown; }

const std::vector<ShownBalloon>& ShownInputErrors() { return Shown(); }

void ForgetShownInputErrors() { Shown().clear(); }

}  // namespace controls
