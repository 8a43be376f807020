// Kovra's own start-up, as a person starts it with a project on the command line: the real
// application object, then the probe reports when the main window is shown and closes it along
// the frame's shutdown path.
#include <memory>

#include <wx/app.h>
#include <wx/init.h>

#include "start_probe.h"
#include "kovra/designers/designer_bars.h"
#include "kovra/workbench/app/kovra_app.h"
#include "kovra/workbench/frame/main_frame.h"

namespace {

class ProbeApp : public workbench::CKovraApp {
public:
    bool OnInit() override {
        watch_ = std::make_unique<startbench::ShownWatch>([] { return workbench::GetMainFrame(); });
        if (!CKovraApp::OnInit()) return false;
        CallAfter([this] {
            startbench::ReportWhenShown(*watch_, [] { workbench::GetMainFrame()->CloseFrame(true); });
            watch_.reset();
        });
        return true;
    }

private:
    std::unique_ptr<startbench::ShownWatch> watch_;
};

}  // namespace

int main(int argc, char** argv) {
    designers::RegisterDesignerBars();
    wxApp::SetInstance(new ProbeApp);
    return wxEntry(argc, argv);
}
