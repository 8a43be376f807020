// The options dialog edits a draft, a copy of the options' values; OK puts the draft back into
// the options, saves and applies them, Cancel puts it back only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kovra/model/core/prop.h"

class CIDEOptions;
class Profile;
namespace studio {
class Prompts;
}

namespace workbench {

// One group of rows of the dialog: its title's string id and its options in row order.
struct OptionGroup {
    int titleId;
    std::vector<int> options;
};

// The dialog's four groups, in order.
const std::vector<OptionGroup>& OptionGroups();

class OptionsDraft {
public:
    explicit OptionsDraft(const CIDEOptions& options);

    const ui::prop& Get(int id) const;  // throws std::out_of_range for an id that is no option

    void SetText(int id, const std::string& text);
    void SetNumber(int id, int value);
    void SetFlag(int id, bool value);
    // A choice row of a number option names one of its choices; a name that matches none changes
    // nothing and gives false.
    bool SetChoice(int id, const std::string& name);

    // Writes every value of the draft into the options.
    void ApplyTo(CIDEOptions& options) const;

private:
    std::map<int, ui::prop> values_;
};

// What OK does: the draft becomes the options, they are saved to the profile and applied to the
// open windows. A failed save is shown to the user (the options still apply until the program
// ends). Returns whether the save succeeded.
bool ApplyOptionsDraft(const OptionsDraft& draft, CIDEOptions& options, Profile& profile,
                       studio::Prompts& prompts);

}  // namespace workbench
