#include "kovra/workbench/output/output_page.h"

#include <functional>

#include <wx/settings.h>
#include <wx/sizer.h>

#include "kovra/workbench/output/output_pane.h"
#include "kovra/workbench/output/output_sink.h"

namespace workbench {
namespace {

// The width the text control asks for and the least it takes, whatever its text; the stand-in
// asks the same, so that the output group's layout does not change when the pane replaces it.
const wxSize kTextControlBestSize(200, 100);

// Looks as the empty pane does: the window colour, the text cursor and, on GTK, the glow at
// the right edge that the pane's scroll range, narrower than its page, gives it. Whatever goes
// into it before the pane is made (the focus, a click of any button) makes the pane, which
// takes the focus; the menu of a right-click is the pane's own, and the wheel moves nothing, as
// in an empty pane.
class PaneStandIn : public wxWindow {
public:
    PaneStandIn(wxWindow* parent, std::function<wxWindow*()> makePane)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxBORDER_NONE | wxHSCROLL),
          makePane_(std::move(makePane)) {
        SetMinSize(wxDefaultSize);
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        Bind(wxEVT_SIZE, &PaneStandIn::OnSize, this);
        Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { GoIn(); });
        for (const auto& press : {wxEVT_LEFT_DOWN, wxEVT_MIDDLE_DOWN, wxEVT_RIGHT_DOWN})
            Bind(press, [this](wxMouseEvent& event) {
                GoIn();
                // A right press goes on to make the context menu event, taken below.
                event.Skip();
            });
        Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
            wxWindow* pane = GoIn();
            wxContextMenuEvent forwarded(event);
            forwarded.SetEventObject(pane);
            forwarded.SetId(pane->GetId());
            pane->GetEventHandler()->ProcessEvent(forwarded);
        });
        Bind(wxEVT_MOUSEWHEEL, [](wxMouseEvent&) {});
        // The pane itself is made once the window is drawn and idle, so that a text arriving
        // later does not make a control, whose first styling has the main window laid out anew
        // (and the inspector's open editor made anew with it) while the developer types.
        Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            event.Skip();
            if (madeAfterPaint_) return;
            madeAfterPaint_ = true;
            CallAfter([this] { makePane_(); });
        });
        // Set when the pointer first comes in: a cursor costs a look-up in the cursor theme.
        Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) {
            if (!GetCursor().IsOk()) SetCursor(wxCursor(wxCURSOR_IBEAM));
            event.Skip();
        });
    }

    wxSize DoGetBestSize() const override { return kTextControlBestSize; }

private:
    wxWindow* GoIn() {
        wxWindow* pane = makePane_();
        pane->SetFocus();
        return pane;
    }

    void OnSize(wxSizeEvent& event) {
        SetScrollbar(wxHORIZONTAL, 0, std::max(1, GetClientSize().x), 1);
        event.Skip();
    }

    std::function<wxWindow*()> makePane_;
    bool madeAfterPaint_ = false;
};

}  // namespace

OutputPage::OutputPage(wxWindow* parent, OutputSink& sink) : wxPanel(parent), sink_(sink) {
    SetSizer(new wxBoxSizer(wxVERTICAL));
    // The wake-up may come from any thread; CallAfter is the one safe way onto the UI thread,
    // and a page that is gone takes its pending calls with it. The pane, once made, takes both
    // over.
    sink_.SetWakeup([this] { CallAfter(&OutputPage::OnSinkText); });
    sink_.SetShowNow([this] {
        if (IsShownOnScreen() && MakeIfText()) Update();
    });
}

OutputPage::~OutputPage() {
    if (pane_) return;  // the pane lets go of the sink as it goes
    sink_.SetWakeup({});
    sink_.SetShowNow({});
}

OutputPane* OutputPage::Pane() {
    if (pane_) return pane_;
    pane_ = new OutputPane(this, sink_);
    if (standIn_) GetSizer()->Hide(standIn_);
    GetSizer()->Add(pane_, 1, wxEXPAND);
    Layout();
    return pane_;
}

bool OutputPage::MakeShownWindows() {
    if (MakeIfText()) return true;
    if (!standIn_) {
        standIn_ = new PaneStandIn(this, [this] { return Pane(); });
        GetSizer()->Add(standIn_, 1, wxEXPAND);
        Layout();
    }
    return false;
}

bool OutputPage::MakeIfText() {
    if (!pane_ && sink_.HasPending()) Pane();
    return pane_ != nullptr;
}

void OutputPage::OnSinkText() {
    if (IsShownOnScreen()) MakeIfText();
}

}  // namespace workbench
