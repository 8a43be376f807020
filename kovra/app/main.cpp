// The program Kovra: the designers' bars are registered with the frame before it is made.
#include <wx/app.h>
#include <wx/init.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/workbench/app/kovra_app.h"

int main(int argc, char** argv) {
    designers::RegisterDesignerBars();
    wxApp::SetInstance(new workbench::CKovraApp);
    return wxEntry(argc, argv);
}
