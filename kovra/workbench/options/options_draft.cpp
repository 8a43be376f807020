/*
 * Holds the copy of the options that the dialog edits and carries it back when the dialog closes.
 * The constructor copies one ui::prop for each id in kOptionIds, the setters change those copies
 * only, and ApplyTo writes them back by type. ApplyOptionsDraft adds the rest of the OK path:
 * save, report a failed save, then tell the observers.
 */
#include "kovra/workbench/options/options_draft.h"

#include <stdexcept>

#include "kovra/project/ide_options.h"
#include "kovra/project/profile.h"
#include "kovra/project/studio_ui.h"
#include "kovra/res/string_table.h"
#include "kovra/workbench/options/options_observers.h"

namespace workbench {
namespace {

// These ids are the draft's keys. An option named in OptionGroups has to be here too: Get and the
// setters use at(), which throws for an id that was not copied, and the dialog's list would end at
// that row.
constexpr int kOptionIds[] = {kOptAutoSave,   kOptBitmapEditor, kOptAutoEmulatorUpload, kOptAutoEmulatorLaunch,
                              kOptAutoSourceFileReload, kOptGridEnable, kOptGridSnap, kOptGridWidth,
                              kOptGridHeight, kOptFontType,     kOptKeepTab,            kOptTabSpace,
                              kOptLineNum,    kOptOutline,      kOptSyncFormSource};

}  // namespace

const std::vector<OptionGroup>& OptionGroups() {
    static const std::vector<OptionGroup> groups{
        {36200, {kOptAutoSave, kOptAutoSourceFileReload, kOptSyncFormSource, kOptBitmapEditor}},
        {36201, {kOptFontType, kOptKeepTab, kOptTabSpace, kOptLineNum, kOptOutline}},
        {36202, {kOptGridEnable, kOptGridSnap, kOptGridWidth, kOptGridHeight}},
        {36203, {kOptAutoEmulatorUpload, kOptAutoEmulatorLaunch}},
    };
    return groups;
}

OptionsDraft::OptionsDraft(const CIDEOptions& options) {
    for (int id : kOptionIds) values_.emplace(id, options.GetProp(id));
}

const ui::prop& OptionsDraft::Get(int id) const { return values_.at(id); }

void OptionsDraft::SetText(int id, const std::string& text) { values_.at(id).SetString(text); }

void OptionsDraft::SetNumber(int id, int value) { values_.at(id).SetInt(value); }

void OptionsDraft::SetFlag(int id, bool value) { values_.at(id).SetBool(value); }

bool OptionsDraft::SetChoice(int id, const std::string& name) {
    ui::prop& option = values_.at(id);
    // The first choice of that name wins, and its number is stored, not the name.
    for (const ui::Choice& choice : option.Choices()) {
        if (choice.name == name) {
            option.SetInt(choice.value);
            return true;
        }
    }
    return false;
}

void OptionsDraft::ApplyTo(CIDEOptions& options) const {
    // Untouched values are written too, so a change made to one of these options after the draft
    // was taken is overwritten.
    for (const auto& [id, value] : values_) {
        ui::prop& option = options.GetProp(id);
        switch (value.Type()) {
        case ui::kTypeBool:
            option.SetBool(value.GetBool());
            break;
        case ui::kTypeInt:
            option.SetInt(value.GetInt());
            break;
        default:
            option.SetString(value.GetString());
            break;
        }
    }
}

bool ApplyOptionsDraft(const OptionsDraft& draft, CIDEOptions& options, Profile& profile, studio::Prompts& prompts) {
    // This comes first because the save and the observers read options, not the draft.
    draft.ApplyTo(options);
    const bool saved = options.SaveToRegistry(profile);
    if (!saved) prompts.Show(res::FormatString(36207, profile.GetFile().string()), studio::MessageKind::Error);
    ApplyEditorOptions(options);
    return saved;
}

}  // namespace workbench
