/*
 * Turns the project's forms and a quick parse into menu items whose index gives their command id,
 * so both lists are cut to their id range.
 */
#include "kovra/designers/dropdowns/dropdown_items.h"

#include "kovra/model/nodes/forms.h"
#include "kovra/model/project_root/project.h"
#include "kovra/workbench/editor/quick_parse.h"

namespace designers {

std::vector<FormItem> FormItems(const project& current) {
    std::vector<FormItem> items;
    const ui::Defined* forms = current.FormsFolder();
    if (!forms) return items;
    for (const auto& form : forms->Children()) {
        // Checked before the push: at 100 items 100 > 99 stops the loop, so the last id is 2299.
        if (items.size() > static_cast<size_t>(kFormsLastCommand - kFormsFirstCommand)) break;
        items.push_back({form->Name(), form->Id()});
    }
    return items;
}

std::vector<FunctionItem> FunctionItems(QuickParseInfo info) {
    // Sorts the function's own copy.
    workbench::SortQuickParseEntries(info.entries);
    std::vector<FunctionItem> items;
    for (const QuickParseEntry& entry : info.entries) {
        if (items.size() > static_cast<size_t>(kFunctionsLastCommand - kFunctionsFirstCommand)) break;
        items.push_back({workbench::EntryLabel(entry), entry.line, entry.kind});
    }
    return items;
}

}  // namespace designers
