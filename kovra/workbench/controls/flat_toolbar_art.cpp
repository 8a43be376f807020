#include "kovra/workbench/controls/flat_toolbar_art.h"

#include <wx/dc.h>
#include <wx/menu.h>
#include <wx/settings.h>

namespace controls {
namespace {

// The toolkit's flat toolbar button: 36 by 34 pixels around a 16-pixel image, 4 pixels of the
// bar around the buttons, 16 pixels for a separator, corners rounded by 5.
constexpr int kButtonExtraWidth = 20;
constexpr int kButtonExtraHeight = 18;
constexpr int kBarMargin = 4;
constexpr int kSeparatorWidth = 16;
constexpr double kCornerRadius = 5;

// How far a button's highlight goes from the bar's colour towards the text's.
constexpr double kHover = 0.08;
constexpr double kChecked = 0.14;
constexpr double kCheckedHover = 0.19;
constexpr double kPressed = 0.24;
constexpr double kRule = 0.20;  // separators, the gripper's dots
constexpr double kDisabledText = 0.55;

// The theme's window colour, on which the bar stands as the toolkit's toolbar does (the menu
// bar has no colour of its own in GTK's themes: it is the window's).
wxColour Face() { return wxSystemSettings::GetColour(wxSYS_COLOUR_MENUBAR); }
wxColour Ink() { return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT); }

wxColour Mix(const wxColour& from, const wxColour& to, double amount) {
    const auto channel = [amount](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>(a + (b - a) * amount + 0.5);
    };
    return wxColour(channel(from.Red(), to.Red()), channel(from.Green(), to.Green()), channel(from.Blue(), to.Blue()));
}

// The highlight under a button in its state; none at rest.
double HighlightOf(int state, bool sticky) {
    if (state & wxAUI_BUTTON_STATE_DISABLED) return 0;
    if (state & wxAUI_BUTTON_STATE_PRESSED) return kPressed;
    const bool hover = (state & wxAUI_BUTTON_STATE_HOVER) || sticky;
    if (state & wxAUI_BUTTON_STATE_CHECKED) return hover ? kCheckedHover : kChecked;
    return hover ? kHover : 0;
}

void DrawHighlight(wxDC& dc, const wxRect& rect, double amount) {
    if (amount <= 0) return;
    const wxColour fill = Mix(Face(), Ink(), amount);
    dc.SetPen(wxPen(Mix(fill, Ink(), 0.06)));
    dc.SetBrush(wxBrush(fill));
    dc.DrawRoundedRectangle(rect, kCornerRadius);
}

}  // namespace

void FlatToolBarArt::DrawBackground(wxDC& dc, wxWindow*, const wxRect& rect) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(Face()));
    dc.DrawRectangle(rect);
}

void FlatToolBarArt::DrawPlainBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) { DrawBackground(dc, wnd, rect); }

void FlatToolBarArt::DrawLabel(wxDC& dc, wxWindow*, const wxAuiToolBarItem& item, const wxRect& rect) {
    dc.SetFont(m_font);
    dc.SetTextForeground(Ink());
    const wxDCClipper clip(dc, rect);
    dc.DrawText(item.GetLabel(), rect.x + 1, rect.y + (rect.height - dc.GetTextExtent(item.GetLabel()).y) / 2);
}

void FlatToolBarArt::DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) {
    DrawHighlight(dc, rect, HighlightOf(item.GetState(), item.IsSticky()));
    const bool disabled = item.GetState() & wxAUI_BUTTON_STATE_DISABLED;
    wxBitmap image = item.GetBitmapFor(wnd);
    if (disabled) {
        // A button given no picture of its own for the disabled state shows its image faded
        // towards the bar's colour, light or dark.
        const wxBitmap own = item.GetDisabledBitmapFor(wnd);
        const auto brightness = static_cast<unsigned char>(Face().GetLuminance() * 255 + 0.5);
        image = own.IsOk() ? own : image.IsOk() ? image.ConvertToDisabled(brightness) : image;
    }
    const wxString label = (m_flags & wxAUI_TB_TEXT) ? item.GetLabel() : wxString();
    dc.SetFont(m_font);
    const wxSize text = label.empty() ? wxSize() : dc.GetTextExtent(label);
    const int imageWidth = image.IsOk() ? image.GetLogicalWidth() : 0;
    const int imageHeight = image.IsOk() ? image.GetLogicalHeight() : 0;
    const int gap = imageWidth && text.x ? 3 : 0;
    wxPoint imageAt, textAt;
    if (m_textOrientation == wxAUI_TBTOOL_TEXT_BOTTOM) {
        const int height = imageHeight + text.y;
        imageAt = wxPoint(rect.x + (rect.width - imageWidth) / 2, rect.y + (rect.height - height) / 2);
        textAt = wxPoint(rect.x + (rect.width - text.x) / 2, imageAt.y + imageHeight);
    } else {
        const int width = imageWidth + gap + text.x;
        imageAt = wxPoint(rect.x + (rect.width - width) / 2, rect.y + (rect.height - imageHeight) / 2);
        textAt = wxPoint(imageAt.x + imageWidth + gap, rect.y + (rect.height - text.y) / 2);
    }
    if (image.IsOk()) dc.DrawBitmap(image, imageAt, true);
    if (label.empty()) return;
    dc.SetTextForeground(disabled ? Mix(Ink(), Face(), kDisabledText) : Ink());
    dc.DrawText(label, textAt);
}

void FlatToolBarArt::DrawSeparator(wxDC& dc, wxWindow*, const wxRect& rect) {
    dc.SetPen(wxPen(Mix(Face(), Ink(), kRule)));
    if (m_flags & wxAUI_TB_VERTICAL) {
        const int y = rect.y + rect.height / 2;
        dc.DrawLine(rect.x + rect.width / 6, y, rect.GetRight() - rect.width / 6, y);
    } else {
        const int x = rect.x + rect.width / 2;
        dc.DrawLine(x, rect.y + rect.height / 6, x, rect.GetBottom() - rect.height / 6);
    }
}

void FlatToolBarArt::DrawGripper(wxDC& dc, wxWindow*, const wxRect& rect) {
    // A column (or row) of dots, where the bar is taken to be dragged.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(Mix(Face(), Ink(), kRule * 2)));
    const bool vertical = m_flags & wxAUI_TB_VERTICAL;
    const int length = vertical ? rect.width : rect.height;
    for (int along = 6; along + 2 <= length - 6; along += 4) {
        const wxPoint dot = vertical ? wxPoint(rect.x + along, rect.y + rect.height / 2 - 1)
                                     : wxPoint(rect.x + rect.width / 2 - 1, rect.y + along);
        dc.DrawRectangle(dot, wxSize(2, 2));
    }
}

void FlatToolBarArt::DrawOverflowButton(wxDC& dc, wxWindow*, const wxRect& rect, int state) {
    DrawHighlight(dc, wxRect(rect).Deflate(1), HighlightOf(state, false));
    // A small arrow pointing to the buttons that did not fit.
    const wxColour ink = (state & wxAUI_BUTTON_STATE_DISABLED) ? Mix(Ink(), Face(), kDisabledText) : Ink();
    dc.SetPen(wxPen(ink));
    dc.SetBrush(wxBrush(ink));
    const wxPoint middle(rect.x + rect.width / 2, rect.y + rect.height / 2);
    const wxPoint arrow[] = {{middle.x - 3, middle.y - 1}, {middle.x + 3, middle.y - 1}, {middle.x, middle.y + 2}};
    dc.DrawPolygon(3, arrow);
}

wxSize FlatToolBarArt::GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item) {
    const wxSize content = wxAuiDefaultToolBarArt::GetToolSize(dc, wnd, item);
    return content + wnd->FromDIP(wxSize(kButtonExtraWidth, kButtonExtraHeight));
}

int FlatToolBarArt::ShowDropDown(wxWindow* wnd, const wxAuiToolBarItemArray& items) {
    // The buttons that did not fit, check buttons with their mark too (the default menu leaves
    // them out).
    wxMenu menu;
    bool any = false;
    for (std::size_t i = 0; i < items.GetCount(); ++i) {
        const wxAuiToolBarItem& item = items.Item(i);
        const int kind = item.GetKind();
        if (kind == wxITEM_SEPARATOR) {
            if (any) menu.AppendSeparator();
            continue;
        }
        if (kind != wxITEM_NORMAL && kind != wxITEM_CHECK) continue;
        wxString text = item.GetShortHelp().empty() ? item.GetLabel() : item.GetShortHelp();
        if (text.empty()) text = item.GetLongHelp();
        wxMenuItem* entry = menu.Append(item.GetId(), text, item.GetLongHelp(), static_cast<wxItemKind>(kind));
        if (kind == wxITEM_CHECK) entry->Check(item.GetState() & wxAUI_BUTTON_STATE_CHECKED);
        entry->Enable(!(item.GetState() & wxAUI_BUTTON_STATE_DISABLED));
        any = true;
    }
    if (customizeId_ != wxID_NONE) {
        if (any) menu.AppendSeparator();
        menu.Append(customizeId_, customizeLabel_);
        any = true;
    }
    // With every button in sight and no entry of its own there is nothing to list: no empty menu.
    if (!any) return -1;
    const wxRect client = wnd->GetClientRect();
    const int chosen = wnd->GetPopupMenuSelectionFromUser(menu, wxPoint(client.GetRight(), client.GetBottom()));
    return chosen == wxID_NONE ? -1 : chosen;
}

void UseFlatLook(wxAuiToolBar& bar) {
    auto* art = new FlatToolBarArt;
    art->SetElementSize(wxAUI_TBART_SEPARATOR_SIZE, kSeparatorWidth);
    bar.SetArtProvider(art);
    bar.SetToolBorderPadding(0);
    bar.SetToolPacking(0);
    bar.SetMargins(kBarMargin, kBarMargin, kBarMargin, kBarMargin);
    // A toolbar is worked with the mouse and does nothing with keys. Taking them, the first bar of
    // the window would get the keys the window gives away as it shows, and what the developer
    // then types would go nowhere; Tab would stop on it too.
    bar.SetCanFocus(false);
}

}  // namespace controls
