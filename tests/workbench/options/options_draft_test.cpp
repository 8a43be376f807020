/*
 * Checks how the options are grouped and how a draft keeps edits apart from the live CIDEOptions.
 * The draft tests fill the options with defaults, build a draft from them, edit it and then apply
 * it. One calls ApplyTo directly; the other goes through ApplyOptionsDraft, which also deals with
 * the profile, the prompts and the observers.
 */
#include "kovra/workbench/options/options_draft.h"

#include <gtest/gtest.h>

#include <set>

#include "kovra/project/ide_options.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/options/options_observers.h"
#include "recording_prompts.h"
#include "tests/workbench/scratch.h"

namespace {

TEST(OptionsDraft, GroupsHoldEveryOptionOnceInTheirOrder) {
    std::multiset<int> seen;
    for (const auto& group : workbench::OptionGroups()) seen.insert(group.options.begin(), group.options.end());
    EXPECT_EQ(seen.size(), 15u);
    // The multiset keeps duplicates, so an id listed in two groups would count 2 here. The id 1082
    // lies inside the range but belongs to no option.
    for (int id = kOptAutoSave; id <= kOptSyncFormSource; ++id)
        if (id != 1082) EXPECT_EQ(seen.count(id), 1u) << id;
    EXPECT_EQ(workbench::OptionGroups()[0].options,
              (std::vector<int>{kOptAutoSave, kOptAutoSourceFileReload, kOptSyncFormSource, kOptBitmapEditor}));
}

TEST(OptionsDraft, EditsStayInTheDraftUntilApplied) {
    Scratch scratch;
    Profile profile(scratch / "profile.ini");
    CIDEOptions options;
    options.SetDefaults(profile);
    workbench::OptionsDraft draft(options);
    draft.SetNumber(kOptTabSpace, 2);
    draft.SetFlag(kOptGridSnap, true);
    draft.SetText(kOptBitmapEditor, "/usr/bin/paint");
    EXPECT_EQ(options.GetNumber(kOptTabSpace), 4);
    EXPECT_FALSE(options.GetFlag(kOptGridSnap));

    // A choice row changes a number only when the name is one of the choices.
    ui::prop& width = const_cast<ui::prop&>(draft.Get(kOptGridWidth));
    // Get hands out a const reference, so the cast is what lets the test put choices into the
    // draft's own property. "wide" then stores 16, and the refused "huge" leaves that 16 in place.
    width.Choices() = {{"narrow", 4}, {"wide", 16}};
    EXPECT_TRUE(draft.SetChoice(kOptGridWidth, "wide"));
    EXPECT_FALSE(draft.SetChoice(kOptGridWidth, "huge"));
    EXPECT_EQ(draft.Get(kOptGridWidth).GetInt(), 16);

    draft.ApplyTo(options);
    EXPECT_EQ(options.GetNumber(kOptTabSpace), 2);
    EXPECT_TRUE(options.GetFlag(kOptGridSnap));
    EXPECT_EQ(options.GetText(kOptBitmapEditor), "/usr/bin/paint");
    EXPECT_EQ(options.GetNumber(kOptGridWidth), 16);
    EXPECT_THROW(draft.Get(1082), std::out_of_range);
}

TEST(OptionsDraft, AFailedSaveIsShownAndTheOptionsStillApply) {
    Scratch scratch;
    std::filesystem::create_directories(scratch / "profile.ini");  // a folder where the file should be
    Profile profile(scratch / "profile.ini");
    CIDEOptions options;
    options.SetDefaults(profile);
    workbench::OptionsDraft draft(options);
    draft.SetNumber(kOptTabSpace, 3);
    int told = 0;
    // The observer notes the tab size it is handed: 3 proves that the edit was applied and
    // announced although the save failed, while 0 would mean it was not called.
    const auto token = workbench::AddOptionsObserver([&](const auto& applied) { told = applied.editor.tabSize; });
    RecordingPrompts prompts;
    EXPECT_FALSE(workbench::ApplyOptionsDraft(draft, options, profile, prompts));
    // Must be an ASSERT, since the next lines read element 0.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].find((scratch / "profile.ini").string()), std::string::npos) << prompts.shown[0];
    EXPECT_EQ(prompts.kinds[0], studio::MessageKind::Error);
    EXPECT_EQ(told, 3);
}

}  // namespace
