// Event handlers of a form's objects: jumping to an existing handler, or appending the stub of
// a new one to the form's source file.
#include <string>

#include "kovra/model/core/symbol.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"

void CDevStudio::AddEventHandler(const ui::Symbol& symbol) {
    if (symbol.Kind() == ui::kSymbolEventHandler && !symbol.HandlerFlag()) {
        GenerateEventHandler(symbol);
        return;
    }
    if (!OpenSourceFile(symbol.File())) return;
    std::string path = symbol.File();
    ResolveSourcePath(path);
    ide::Frame().GotoLine(path, symbol.Line());
}

void CDevStudio::GenerateEventHandler(ui::Symbol symbol) {
    // Id 0 is the forms folder, never the owner of an event.
    const int ownerId = symbol.OwnerId();
    ui::Defined* owner = ownerId != 0 ? GetPtr(ownerId) : nullptr;
    const std::string objectName = owner ? owner->Name() : symbol.Qualifier();

    OpenSourceFile(symbol.File());
    std::string path = symbol.File();
    ResolveSourcePath(path);

    const ui::Defined* node = ide::SourceView::FindByName(symbol.File());
    const int nodeId = node && HasObjectId(node) ? node->Id() : 0;
    if (nodeId != 0) {
        // The file as it stands now may already hold the handler (typed, or added before a
        // rename): it is shown instead of being written twice.
        ide::QuickParse(nodeId);
        if (const ui::Defined* file = GetPtr(nodeId)) {
            if (const ui::Symbol* existing = ui::FindSymbol(*file, objectName, symbol.SymbolName(), ui::kSymbolEventHandler)) {
                ide::Frame().GotoLine(path, existing->Line());
                return;
            }
        }
    }
    // The editor gives the stub the file's own line end.
    const std::string stub = "\nhandler " + objectName + "." + symbol.SymbolName() + "() {\n\t//TODO: handle event\n}\n";
    ide::Frame().AppendTextToSource(path, stub);

    if (nodeId == 0 || !GetPtr(nodeId)) return;
    ide::QuickParse(nodeId);
    ide::NotifyObjectRefreshed(nodeId, 1, ide::kProjectService);
    if (ownerId != 0 && GetPtr(ownerId)) ide::NotifyObjectSelected(ownerId, ide::kProjectService);
}
