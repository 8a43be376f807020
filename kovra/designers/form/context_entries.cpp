/*
 * Builds the entries of a context menu as plain data, in display order, from the commands the
 * clicked object offers and an optional alignment block.
 */
#include "kovra/designers/form/context_entries.h"

#include "kovra/designers/form/designer_editing.h"
#include "kovra/res/string_table.h"

namespace designers {

std::vector<ContextEntry> BuildContextEntries(const ui::Defined* object, bool canPaste, bool withAlignment) {
    std::vector<ContextEntry> entries;
    // A null object, or one that offers no commands, adds nothing here.
    if (const auto* interactable = dynamic_cast<const ui::Interactable*>(object)) {
        for (const ui::MenuCommand& command : interactable->Commands()) {
            // Paste is dropped before the separator test, so it leaves no empty entry behind.
            if (command.commandId == ui::kActionPaste && !canPaste) continue;
            if (command.flags & ui::MenuCommand::kSeparator)
                entries.push_back({});
            else
                entries.push_back({command.text, command.commandId});
        }
    }
    if (withAlignment) {
        // The block adds eight entries: a separator, four edges, a separator, then width and
        // height.
        entries.push_back({});
        for (const auto& [textId, command] : {std::pair{35075, kAlignTop}, std::pair{35076, kAlignBottom},
                                               std::pair{35073, kAlignLeft}, std::pair{35074, kAlignRight}})
            entries.push_back({res::LoadString(textId), command});
        entries.push_back({});
        entries.push_back({res::LoadString(133), kAlignWidth});
        entries.push_back({res::LoadString(134), kAlignHeight});
    }
    return entries;
}

}  // namespace designers
