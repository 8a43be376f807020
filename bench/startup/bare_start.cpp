// The yardstick: a wx program that shows a frame with one pane and nothing else.
#include <memory>

#include <wx/app.h>
#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "start_probe.h"

namespace {

// Shows a frame whose one text pane is laid out by a wxAuiManager, prints the time from launch
// until it was shown, and exits. OnInit creates the watch before Show so that the first paint
// cannot be missed, and leaves the waiting to CallAfter, which runs once the event loop does.
class BareFrame : public wxFrame {
public:
    BareFrame() : wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(1200, 800)) {
        manager_.SetManagedWindow(this);
        manager_.AddPane(new wxTextCtrl(this, wxID_ANY, "pane", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE),
                         wxAuiPaneInfo().CenterPane());
        manager_.Update();
    }
    // The manager must let go of the frame while the frame still exists.
    ~BareFrame() override { manager_.UnInit(); }

private:
    wxAuiManager manager_;
};

class BareApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new BareFrame;
        watch_ = std::make_unique<startbench::ShownWatch>([frame] { return frame; });
        frame->Show();
        CallAfter([this, frame] {
            startbench::ReportWhenShown(*watch_, [frame] { frame->Destroy(); });
            watch_.reset();
        });
        return true;
    }

private:
    std::unique_ptr<startbench::ShownWatch> watch_;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BareApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
