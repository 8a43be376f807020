// The context menus of the project trees and of the designers say in the status bar what the
// highlighted command does: every command they can offer has its line in the one table of
// descriptions.
#include <gtest/gtest.h>

#include "kovra/designers/form/context_entries.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/workbench/frame/command_descriptions.h"

namespace designers::test {
namespace {

TEST(ContextMenuDescriptions, EveryContextCommandOfEveryKindOfObjectHasADescription) {
    ui::ResetIds();
    int commands = 0;
    for (const std::string& name : ui::Registry().ClassNames()) {
        const auto object = ui::OwnedCast<ui::Defined>(ui::CreateByClassName(name));
        if (!object) continue;
        // Paste offered and the alignment commands added: every entry the menu can show.
        for (const ContextEntry& entry : BuildContextEntries(object.get(), true, true)) {
            if (entry.command == 0) continue;
            EXPECT_STRNE(workbench::CommandDescription(entry.command), "") << name << ": " << entry.text;
            ++commands;
        }
    }
    EXPECT_GT(commands, 100);
    // A number that stands for no command has none.
    EXPECT_STREQ(workbench::CommandDescription(1), "");
}

}  // namespace
}  // namespace designers::test
