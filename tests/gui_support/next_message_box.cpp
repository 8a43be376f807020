#include "tests/gui_support/next_message_box.h"

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

namespace guitest {

namespace {

using Clock = std::chrono::steady_clock;

// The message box that is up now, if one is.
wxDialog* ShownBox() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dynamic_cast<wxMessageDialogBase*>(dialog) && dialog->IsShown() && dialog->IsModal()) return dialog;
    }
    return nullptr;
}

// The middle of the close box, the right-most button of the title bar the window manager draws
// above the window's client area.
wxPoint CloseBoxOf(const wxDialog& box) {
    const wxRect frame = box.GetScreenRect();
    const wxPoint client = box.ClientToScreen(wxPoint(0, 0));
    return {frame.GetRight() - 10, (frame.GetTop() + client.y) / 2};
}

}  // namespace

const char* NameOf(BoxRoad road) {
    switch (road) {
    case BoxRoad::Escape: return "Escape";
    case BoxRoad::Return: return "Return";
    case BoxRoad::CloseBox: return "the close box";
    }
    return "?";
}

NextMessageBox::NextMessageBox(BoxRoad road, std::chrono::milliseconds deadline)
    : road_(road), timer_(this), end_(Clock::now() + deadline), changed_(Clock::now()) {
    Bind(wxEVT_TIMER, &NextMessageBox::OnTick, this);
    timer_.Start(20);
}

NextMessageBox::~NextMessageBox() { timer_.Stop(); }

void NextMessageBox::OnTick(wxTimerEvent&) {
    wxDialog* box = ShownBox();
    const auto now = Clock::now();
    if (now >= end_) {
        timer_.Stop();
        if (box) {
            stuck_ = true;
            box->EndModal(wxID_ABORT);
        }
        return;
    }
    if (!box) return;
    if (clickPending_) {
        // The pointer came to the close box a tick ago, so the window manager has seen it there.
        clickPending_ = false;
        wxUIActionSimulator().MouseClick();
        taken_ = true;
        return;
    }
    if (taken_) return;
    // Settled: active, and its place held for a while (the window manager places it after it is
    // mapped, and a click aimed before that misses).
    if (box->GetScreenRect() != lastRect_ || !box->IsActive()) {
        lastRect_ = box->GetScreenRect();
        changed_ = now;
        return;
    }
    if (now - changed_ < std::chrono::milliseconds(150)) return;
    Take(*box);
}

void NextMessageBox::Take(wxDialog& box) {
    for (wxWindow* child : box.GetChildren()) {
        auto* label = dynamic_cast<wxStaticText*>(child);
        if (!label || !label->IsShown()) continue;
        lines_.push_back(label->GetLabel().utf8_string());
        // Where the text itself reaches, which a label cut off by the box's edge hides.
        lineRects_.emplace_back(label->GetScreenPosition(), label->GetTextExtent(label->GetLabel()));
    }
    boxRect_ = box.GetScreenRect();
    workArea_ = wxDisplay(&box).GetClientArea();
    wxUIActionSimulator sim;
    switch (road_) {
    case BoxRoad::Escape:
        sim.Char(WXK_ESCAPE);
        taken_ = true;
        break;
    case BoxRoad::Return:
        sim.Char(WXK_RETURN);
        taken_ = true;
        break;
    case BoxRoad::CloseBox:
        sim.MouseMove(CloseBoxOf(box));
        clickPending_ = true;
        break;
    }
}

}  // namespace guitest
