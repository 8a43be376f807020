/*
 * Follows editor and grid options from their stored form to the observers that use them. Font text
 * is parsed into a face and a size, and ApplyEditorOptions passes the resulting AppliedOptions to
 * each observer whose token is still alive. Observers are registered through a free function and
 * so shared between callers, which is why each test keeps its tokens in local scope.
 */
#include "kovra/workbench/options/applied_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "kovra/project/ide_options.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/options/options_observers.h"
#include "tests/workbench/scratch.h"

namespace {

using workbench::FontSpec;

// The bracket decides whether there is a face, and its whole content must be a number:
// "Mono(12pt)" keeps the face but gets size 0, not 12, while "Courier New" without a bracket loses
// its face as well.
TEST(FontSpec, FaceAndSizeFromTheOptionText) {
    const std::vector<std::pair<std::string, FontSpec>> cases{
        {"Courier New(12)", {"Courier New", 12}},
        {"Courier New(10)", {"Courier New", 10}},
        {"Courier New", {"", 0}},          // no size in brackets: no face either
        {"Mono((14))", {"Mono", 14}},      // every leading "(" and trailing ")" goes
        {"Mono(big)", {"Mono", 0}},        // not a number
        {"Mono(12pt)", {"Mono", 0}},
        {"(9)", {"", 9}},
        {"", {"", 0}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(workbench::ParseFontSpec(text), expected) << text;
}

TEST(FontSpec, FormatRoundTripsAndCutsLongFaces) {
    EXPECT_EQ(workbench::FormatFontSpec("DejaVu Sans Mono", 11), "DejaVu Sans Mono(11)");
    EXPECT_EQ(workbench::ParseFontSpec(workbench::FormatFontSpec("DejaVu Sans Mono", 11)),
              (FontSpec{"DejaVu Sans Mono", 11}));
    const std::string longFace(40, 'x');
    // A face of 40 characters comes back with its first 31, and the size after it must not end up
    // in the face.
    EXPECT_EQ(workbench::ParseFontSpec(workbench::FormatFontSpec(longFace, 9)).face, std::string(31, 'x'));
}

TEST(OptionsObservers, EveryLiveObserverSeesTheEditorAndGridOptions) {
    Scratch scratch;
    Profile profile(scratch / "profile.ini");
    CIDEOptions options;
    options.SetDefaults(profile);
    options.GetProp(kOptTabSpace).SetInt(6);
    options.GetProp(kOptGridSnap).SetBool(true);
    options.GetProp(kOptFontType).SetString("Mono(13)");

    // Declared before the tokens because the callbacks hold references to these vectors, which
    // must outlive them.
    std::vector<workbench::AppliedOptions> editor, designer;
    std::optional<workbench::OptionsObserverToken> gone;
    {
        workbench::OptionsObserverToken first = workbench::AddOptionsObserver([&](const auto& o) { editor.push_back(o); });
        workbench::OptionsObserverToken second =
            workbench::AddOptionsObserver([&](const auto& o) { designer.push_back(o); });
        gone.emplace(workbench::AddOptionsObserver([](const auto&) { FAIL() << "a removed observer was told"; }));
        gone.reset();
        workbench::ApplyEditorOptions(options);
        // Exactly one entry means that registering alone tells an observer nothing; only the apply
        // call does.
        ASSERT_EQ(editor.size(), 1u);
        ASSERT_EQ(designer.size(), 1u);
        EXPECT_EQ(editor[0].editor.tabSize, 6);
        EXPECT_EQ(editor[0].editor.font, (FontSpec{"Mono", 13}));
        EXPECT_TRUE(designer[0].grid.snap);
        EXPECT_EQ(designer[0].grid.width, 8);  // a fresh profile's grid
    }
    // Tokens out of scope: nobody is told any more.
    workbench::ApplyEditorOptions(options);
    EXPECT_EQ(editor.size(), 1u);
}

TEST(OptionsObservers, AnObserverMayRemoveAnotherWhileBeingTold) {
    Scratch scratch;
    Profile profile(scratch / "profile.ini");
    CIDEOptions options;
    options.SetDefaults(profile);
    int toldSecond = 0;
    // Declared ahead of the first token so that its callback can capture it, but filled
    // afterwards, so the removing observer is registered first. The count stays 0 only if
    // observers are told in that order and one removed during the round is skipped; a round over a
    // copied list that ignored removals would give 1.
    std::optional<workbench::OptionsObserverToken> second;
    workbench::OptionsObserverToken first = workbench::AddOptionsObserver([&](const auto&) { second.reset(); });
    second.emplace(workbench::AddOptionsObserver([&](const auto&) { ++toldSecond; }));
    workbench::ApplyEditorOptions(options);
    EXPECT_EQ(toldSecond, 0);
}

}  // namespace
