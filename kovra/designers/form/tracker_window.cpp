/*
 * Feeds mouse and key events to the tracker and paints its picture at the zoom, one canvas pixel
 * per form pixel. Client points go through FormAt, which adds the scroll position; the raw point
 * serves hit tests and the snapped one serves drag steps. A press that starts a drag captures the
 * mouse, motion moves the drag on, and button up, Escape, the right button or a lost capture ends
 * it through EndTracking. The derived designer supplies zoom, content, commands and what follows a
 * finished drag.
 */
#include "kovra/designers/form/tracker_window.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/menu.h>

#include "kovra/designers/form/context_entries.h"
#include "kovra/designers/toolbox/toolbox_tools.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/workbench/frame/toolbox_link.h"
#include "kovra/workbench/frame/command_descriptions.h"

namespace designers {

// Opposite handles share a cursor because they stretch along the same line: 0 (top-left) and 2
// (bottom-right) both give the NW-SE arrow. The inside (8) and nothing (-1) fall to the default.
wxCursor CursorOfHit(int code) {
    switch (code) {
        case 0:
        case 2: return wxCursor(wxCURSOR_SIZENWSE);
        case 1:
        case 3: return wxCursor(wxCURSOR_SIZENESW);
        case 4:
        case 6: return wxCursor(wxCURSOR_SIZENS);
        case 5:
        case 7: return wxCursor(wxCURSOR_SIZEWE);
        default: return wxCursor(wxCURSOR_ARROW);
    }
}

TrackerWindow::TrackerWindow(wxWindow* parent, int mode)
    : wxScrolled<wxWindow>(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxHSCROLL | wxVSCROLL),
      tracker_(mode, StudioResolver()) {
    ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_DEFAULT);
    // OnPaint covers the whole client area itself, so the background is not erased first, which
    // would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    tracker_.SetRepaint([this] { Refresh(false); });
    Bind(wxEVT_PAINT, &TrackerWindow::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &TrackerWindow::OnLeftDown, this);
    // A quick second press arrives as a double click; it is a press like any other here.
    Bind(wxEVT_LEFT_DCLICK, &TrackerWindow::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &TrackerWindow::OnLeftUp, this);
    Bind(wxEVT_MOTION, &TrackerWindow::OnMotion, this);
    Bind(wxEVT_RIGHT_DOWN, &TrackerWindow::OnRightDown, this);
    Bind(wxEVT_RIGHT_DCLICK, &TrackerWindow::OnRightDoubleClick, this);
    Bind(wxEVT_CONTEXT_MENU, &TrackerWindow::OnContextMenu, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &TrackerWindow::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &TrackerWindow::OnKeyDown, this);
}

// The repaint callback holds this window's pointer, so it is taken out before the window goes;
// wxWidgets also requires that a window give up the mouse capture before it is destroyed.
TrackerWindow::~TrackerWindow() {
    if (HasCapture()) ReleaseMouse();
    tracker_.SetRepaint({});
}

void TrackerWindow::UpdateScrollRange() {
    // A zoom below 1 counts as 1, as in OnPaint, so both work with the same scale and no division
    // by zero arises there.
    const int zoom = std::max(ViewZoom(), 1);
    const ui::Size content = ContentSize();
    // One scroll unit is one form pixel, so the picture always starts on a whole form pixel.
    // Set only when the zoom changed: each setting measures the scroll bars anew.
    int rateX = 0, rateY = 0;
    GetScrollPixelsPerUnit(&rateX, &rateY);
    if (rateX != zoom || rateY != zoom) SetScrollRate(zoom, zoom);
    SetVirtualSize(std::max(content.cx, 0) * zoom, std::max(content.cy, 0) * zoom);
}

void TrackerWindow::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxSize client = GetClientSize();
    // The content point, in zoomed pixels, now shown at the window's top-left corner.
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    const int zoom = std::max(ViewZoom(), 1);
    // The canvas reaches from the content's corner to the window's far corner.
    const int w = (origin.x + client.x + zoom - 1) / zoom, h = (origin.y + client.y + zoom - 1) / zoom;
    // The paint DC already exists here: a paint handler has to create one even when it draws
    // nothing.
    if (w <= 0 || h <= 0 || client.x <= 0 || client.y <= 0) return;
    tracker_.SyncRects();
    const PaintRequest request = MakePaintRequest(w, h);
    ui::Canvas canvas(w, h, request.background);
    PaintTrackers(tracker_, request, canvas);
    // The canvas size was rounded up to whole form pixels: with origin 30, client width 200 and
    // zoom 3, w is 232 / 3 = 77, and 77 * 3 = 231 pixels cover the 230 needed.
    ScaleToRgb(canvas, zoom, rgb_);
    // The image borrows the buffer for this paint only.
    wxImage image(w * zoom, h * zoom, rgb_.data(), true);
    // The DC is not shifted for scrolling, so the offset is applied by hand. The wxBitmap takes
    // its own copy of the pixels.
    dc.DrawBitmap(wxBitmap(image), -origin.x, -origin.y);
}

// The designer's PressHook comes before the tracker, so a toolbox drop does not also select or
// drag what lies under it. A press during a drag only takes the focus and notes the position.
void TrackerWindow::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    lastMouse_ = event.GetPosition();
    if (tracker_.IsDragging()) return;
    const FormPoints p = FormAt(event.GetPosition());
    if (PressHook(p)) return;
    const ClickKeys keys{event.ShiftDown(), event.ControlDown(), event.AltDown()};
    // With the capture, motion and the button release still arrive when the pointer leaves the
    // window. It is taken only when the tracker reports that the press needs it.
    if (tracker_.OnLButtonDown(p.raw, p.snapped, keys, DragsFrame()) && !HasCapture()) CaptureMouse();
}

void TrackerWindow::OnMotion(wxMouseEvent& event) {
    lastMouse_ = event.GetPosition();
    const FormPoints p = FormAt(event.GetPosition());
    if (tracker_.IsDragging()) {
        tracker_.DragTo(p.snapped);
        return;
    }
    UpdateCursor(p);
}

// The release point is applied as a last step, since the mouse may have moved after the last
// motion event.
void TrackerWindow::OnLeftUp(wxMouseEvent& event) {
    if (!tracker_.IsDragging()) return;
    tracker_.DragTo(FormAt(event.GetPosition()).snapped);
    EndTracking(false);
}

void TrackerWindow::OnRightDown(wxMouseEvent& event) {
    lastMouse_ = event.GetPosition();
    // During a drag the right button means cancel, and the event is not passed on.
    if (tracker_.IsDragging()) {
        EndTracking(true);
        return;
    }
    event.Skip();  // the context menu follows
}

void TrackerWindow::OnRightDoubleClick(wxMouseEvent& event) {
    // A quick second right press, where the first one was (after its menu closed), arrives as a
    // double click, which brings no context-menu event: it asks for the menu all the same.
    lastMouse_ = event.GetPosition();
    if (tracker_.IsDragging()) {
        EndTracking(true);
        return;
    }
    ContextMenuAt(FormAt(lastMouse_), lastMouse_);
}

void TrackerWindow::OnContextMenu(wxContextMenuEvent& event) {
    if (tracker_.IsDragging()) return;
    wxPoint point = event.GetPosition();
    // A menu asked for from the keyboard carries no position (wxDefaultPosition), so it opens at
    // the last mouse point noted. Otherwise the event gives screen coordinates, which are
    // converted to client ones.
    point = point == wxDefaultPosition ? lastMouse_ : ScreenToClient(point);
    ContextMenuAt(FormAt(point), point);
}

void TrackerWindow::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // The drag ends where the last step put it.
    if (tracker_.IsDragging()) EndTracking(false);
}

// The common end of a drag. The capture may already be gone, as after a lost capture, hence the
// test before releasing it. DragFinished is called only for a drag that was not cancelled, so a
// cancelled one reaches the designer as no change.
void TrackerWindow::EndTracking(bool cancel) {
    if (HasCapture()) ReleaseMouse();
    const DragOutcome outcome = tracker_.EndDrag(cancel);
    if (!cancel) DragFinished(outcome);
    Refresh(false);
}

// Keys handled here are not skipped, so Tab does not also move the focus and the arrows do not
// also scroll. The wxWANTS_CHARS style set in the constructor is what lets these keys reach the
// window.
void TrackerWindow::OnKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_ESCAPE:
            if (tracker_.IsDragging()) {
                EndTracking(true);
            } else {
                // Escape in a designer puts the toolbox back on "None", focused or not.
                ClearToolCursor();
                if (workbench::ToolBoxLink* toolbox = workbench::TheToolBox()) toolbox->SelectNone();
                Refresh(false);
            }
            return;
        case WXK_TAB: tracker_.SelectNext(event.ShiftDown()); return;
        case WXK_LEFT: ArrowKey(-1, 0); return;
        case WXK_UP: ArrowKey(0, -1); return;
        case WXK_RIGHT: ArrowKey(1, 0); return;
        case WXK_DOWN: ArrowKey(0, 1); return;
        case WXK_DELETE: DeleteKey(); return;
        default: event.Skip();
    }
}

// An armed toolbox cursor wins over any hit. Resize cursors show only over a selected object.
void TrackerWindow::UpdateCursor(const FormPoints& p) {
    if (const wxCursor* armed = OverrideCursor()) {
        SetCursor(*armed);
        return;
    }
    const HitResult hit = tracker_.HitTest(p.raw, false);
    SetCursor(hit.tracker && hit.tracker->IsSelected() ? CursorOfHit(hit.code) : wxCursor(wxCURSOR_ARROW));
}

void TrackerWindow::ContextMenuAt(const FormPoints& point, const wxPoint& windowPoint) {
    const HitResult hit = tracker_.HitTest(point.raw, false);
    if (!hit.tracker) return;
    // The id is taken now and used after the menu closes, because the popup runs its own event
    // loop, during which the tracker pointer could go stale.
    const int id = hit.tracker->ObjectId();
    // An object already selected keeps the whole selection, so a right click on one of three
    // selected objects still counts three for the alignment commands.
    if (!hit.tracker->IsSelected()) {
        tracker_.ClearSelection();
        tracker_.Select(hit.tracker);
    }
    wxMenu menu;
    const bool alignment = AlignsSelection() && tracker_.Selection().size() > 1;
    for (const ContextEntry& entry : BuildContextEntries(ide::GetObject(id), CanPaste(), alignment)) {
        if (entry.command == 0)
            menu.AppendSeparator();
        else
            menu.Append(entry.command, wxString::FromUTF8(entry.text), workbench::CommandDescription(entry.command));
    }
    if (menu.GetMenuItemCount() == 0) return;
    // Blocks until the user chooses; wxID_NONE means the menu was dismissed.
    const int command = GetPopupMenuSelectionFromUser(menu, windowPoint);
    if (command != wxID_NONE) RunContextCommand(command, id, point.raw);
}

}  // namespace designers
