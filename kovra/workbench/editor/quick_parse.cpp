/*
 * Turns the result of a quick parse into the symbol children of a file node. ApplyQuickParse drops
 * the old children, sorts its own copy of the entries by the KindRank order and adds one symbol
 * per entry. The structures come second because their pass looks for symbols that the entry pass
 * has just added.
 */
#include "kovra/workbench/editor/quick_parse.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "kovra/model/core/symbol.h"
#include "kovra/model/nodes/source_file.h"

namespace workbench {

int KindRank(int kind) {
    // Indexed by kind: kind 6 gets rank 0 and is listed first, kind 0 gets rank 6, and a kind
    // outside 0 to 6 gets 7.
    static constexpr int kRanks[] = {6, 4, 5, 2, 1, 3, 0};
    return (kind >= 0 && kind < 7) ? kRanks[kind] : 7;
}

void SortQuickParseEntries(std::vector<QuickParseEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const QuickParseEntry& a, const QuickParseEntry& b) {
        return std::forward_as_tuple(KindRank(a.kind), a.scope, a.name, a.line) <
               std::forward_as_tuple(KindRank(b.kind), b.scope, b.name, b.line);
    });
}

std::string EntryLabel(const QuickParseEntry& entry) {
    if (entry.kind == kQpMember || entry.kind == kQpHandler) return entry.scope + "." + entry.name;
    return entry.name;
}

void ApplyQuickParse(ui::Defined& fileNode, QuickParseInfo info, const std::string& file) {
    fileNode.ClearChildren();
    SortQuickParseEntries(info.entries);
    std::stable_sort(info.structs.begin(), info.structs.end(),
                     [](const QuickParseStruct& a, const QuickParseStruct& b) { return a.name < b.name; });
    for (const QuickParseEntry& entry : info.entries) {
        auto symbol = std::make_unique<ui::Symbol>(entry.scope, entry.name, entry.kind, entry.line, file);
        if (entry.kind == kQpHandler) symbol->SetHandlerFlag(1);
        fileNode.AddChild(std::move(symbol));
    }
    for (const QuickParseStruct& record : info.structs) {
        for (const auto& child : fileNode.Children()) {
            auto* symbol = dynamic_cast<ui::Symbol*>(child.get());
            // The first structure symbol whose qualifier equals the record's name takes the
            // members. Of two records with one name, the later replaces the events of the earlier.
            if (!symbol || symbol->Kind() != kQpStruct || symbol->Qualifier() != record.name) continue;
            symbol->Events().clear();
            for (const std::string& member : record.methods) symbol->Events().push_back({member, 0});
            break;
        }
    }
    fileNode.SetBool(ui::kPropDirty, false);
}

}  // namespace workbench
