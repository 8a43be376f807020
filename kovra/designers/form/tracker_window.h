// The window side shared by the form and menu designers: it turns mouse and key events into
// calls of the tracker logic and shows the designer's picture. The mouse is captured for the
// length of a drag, which ends on button up, Escape, the right button or a lost capture. Scroll
// bars appear when the zoomed content is larger than the window.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/scrolwin.h>

#include "kovra/designers/form/control_tracker.h"
#include "kovra/designers/form/designer_paint.h"

namespace designers {

// A mouse point in form coordinates: as it is (for hit tests) and as moves and drops see it.
struct FormPoints {
    ui::Point raw;
    ui::Point snapped;
};

class TrackerWindow : public wxScrolled<wxWindow> {
public:
    TrackerWindow(wxWindow* parent, int mode);
    ~TrackerWindow() override;

    CControlTracker& Tracker() { return tracker_; }
    const CControlTracker& Tracker() const { return tracker_; }

    // The zoom the picture is shown at.
    virtual int ViewZoom() const = 0;
    // The point of the content (the window point plus the scroll position) in form coordinates.
    virtual FormPoints ToForm(const wxPoint& point) const = 0;
    // The client point of the window in form coordinates.
    FormPoints FormAt(const wxPoint& clientPoint) const { return ToForm(CalcUnscrolledPosition(clientPoint)); }
    // The scroll range follows the content's size at the zoom.
    void UpdateScrollRange();

protected:
    virtual PaintRequest MakePaintRequest(int width, int height) const = 0;
    // The content's size in form pixels, which the scroll bars cover; none: no scroll bars.
    virtual ui::Size ContentSize() const { return {0, 0}; }
    // A press that the designer handles itself (the toolbox drop); true when it did.
    virtual bool PressHook(const FormPoints&) { return false; }
    virtual bool DragsFrame() const { return true; }
    virtual void DragFinished(const DragOutcome& outcome) = 0;
    virtual void ArrowKey(int dx, int dy) = 0;
    virtual void DeleteKey() = 0;
    // The context menu of the object under the point, which it selects first; the designer
    // carries out the command chosen.
    void ContextMenuAt(const FormPoints& point, const wxPoint& windowPoint);
    virtual bool CanPaste() const = 0;
    // Whether the menu offers the alignment commands when several objects are selected.
    virtual bool AlignsSelection() const { return false; }
    virtual void RunContextCommand(int command, int objectId, const ui::Point& point) = 0;
    // A cursor that replaces the designer's own (the armed toolbox cursor); null for none.
    virtual const wxCursor* OverrideCursor() const { return nullptr; }

    void EndTracking(bool cancel);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightDoubleClick(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void UpdateCursor(const FormPoints& point);

    CControlTracker tracker_;
    std::vector<std::uint8_t> rgb_;
    wxPoint lastMouse_;
};

// The resize cursor of a hit code; the arrow for the inside and nothing.
wxCursor CursorOfHit(int code);

}  // namespace designers
