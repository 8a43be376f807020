#include "kovra/designers/tree/symbol_jump.h"

#include <wx/app.h>

#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_services.h"

namespace designers {

void PostGotoSymbol(ui::Symbol symbol) {
    // A symbol that stands for an existing line: opening it never writes a stub.
    symbol.SetHandlerFlag(1);
    wxTheApp->CallAfter([symbol = std::move(symbol)] {
        if (CDevStudio* studio = ide::GetStudio()) studio->AddEventHandler(symbol);
    });
}

void PostAddHandler(ui::Symbol symbol) {
    wxTheApp->CallAfter([symbol = std::move(symbol)] {
        if (CDevStudio* studio = ide::GetStudio()) studio->GenerateEventHandler(symbol);
    });
}

}  // namespace designers
