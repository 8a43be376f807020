// Event handlers of a form's objects: jumping to an existing handler, or appending the stub of
// a new one to the form's source file.
#include "kovra/model/core/symbol.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"

namespace {

constexpr int kKindEventHandler = 2;

}  // namespace

void CDevStudio::AddEventHandler(const ui::Symbol& symbol) {
    if (symbol.Kind() == kKindEventHandler && !symbol.HandlerFlag()) {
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
    const std::string stub =
        "\r\nhandler " + objectName + "." + symbol.SymbolName() + "() {\r\n\t//TODO: handle event\r\n}\r\n";

    OpenSourceFile(symbol.File());
    std::string path = symbol.File();
    ResolveSourcePath(path);
    ide::Frame().AppendTextToSource(path, stub);

    const ui::Defined* node = ide::SourceView::FindByName(symbol.File());
    if (!node || !HasObjectId(node)) return;
    const int nodeId = node->Id();
    ide::QuickParse(nodeId);
    ide::NotifyObjectRefreshed(nodeId, 1, ide::kProjectService);
    if (ownerId != 0 && GetPtr(ownerId)) ide::NotifyObjectSelected(ownerId, ide::kProjectService);
}
