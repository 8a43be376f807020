/*
 * Checks how CIDEOptions fills itself from a Profile and writes its values back to one. Every test
 * works in a TempFolder of its own, so none sees another's profile file. The tests that use
 * options call SetDefaults with the profile first, then set values through GetProp and read them
 * through GetFlag, GetNumber or GetText. SaveToRegistry carries the values back to the profile and
 * returns whether that worked.
 */
#include "kovra/project/ide_options.h"

#include "kovra/project/profile.h"
#include "temp_folder.h"

namespace {

TEST(IdeOptions, EmptyProfileGivesTheDocumentedDefaults) {
    TempFolder folder;
    Profile profile(folder / "profile.ini");
    CIDEOptions options;
    options.SetDefaults(profile);

    EXPECT_FALSE(options.GetFlag(kOptAutoSave));
    // The two emulator options and KeepTab start on; the other flags start off.
    EXPECT_TRUE(options.GetFlag(kOptAutoEmulatorUpload));
    EXPECT_TRUE(options.GetFlag(kOptAutoEmulatorLaunch));
    EXPECT_FALSE(options.GetFlag(kOptAutoSourceFileReload));
    EXPECT_FALSE(options.GetFlag(kOptGridEnable));
    EXPECT_FALSE(options.GetFlag(kOptGridSnap));
    // The built-in grid is 10 x 10, but a fresh profile gives 8 x 8.
    EXPECT_EQ(options.GetNumber(kOptGridWidth), 8);
    EXPECT_EQ(options.GetNumber(kOptGridHeight), 8);
    EXPECT_EQ(options.GetText(kOptFontType), "Courier New(10)");
    EXPECT_TRUE(options.GetFlag(kOptKeepTab));
    EXPECT_EQ(options.GetNumber(kOptTabSpace), 4);
    EXPECT_FALSE(options.GetFlag(kOptLineNum));
    EXPECT_FALSE(options.GetFlag(kOptOutline));
    EXPECT_FALSE(options.GetFlag(kOptSyncFormSource));
    EXPECT_EQ(options.GetText(kOptBitmapEditor), DefaultBitmapEditor());
    // One more option makes this 17, and needs a default checked here and a line in both halves of
    // the round trip below.
    EXPECT_EQ(options.Props().size(), 16u);  // fifteen options and the object's ID
}

TEST(IdeOptions, EveryOptionSurvivesSaveAndLoad) {
    TempFolder folder;
    {
        // The inner block destroys this Profile and its options before the file is opened again,
        // so the values checked later must come from disk.
        Profile profile(folder / "profile.ini");
        CIDEOptions options;
        options.SetDefaults(profile);
        options.GetProp(kOptAutoSave).SetBool(true);
        // The quotes and the backslash come back intact only if writing and reading agree on how
        // to escape them.
        options.GetProp(kOptBitmapEditor).SetString("/opt/paint/bin/paint \"quoted\" \\ back");
        options.GetProp(kOptAutoEmulatorUpload).SetBool(false);
        options.GetProp(kOptAutoEmulatorLaunch).SetBool(false);
        options.GetProp(kOptAutoSourceFileReload).SetBool(true);
        options.GetProp(kOptGridEnable).SetBool(true);
        options.GetProp(kOptGridSnap).SetBool(true);
        options.GetProp(kOptGridWidth).SetInt(5);
        options.GetProp(kOptGridHeight).SetInt(12);
        options.GetProp(kOptFontType).SetString("DejaVu Sans Mono(12)");
        options.GetProp(kOptKeepTab).SetBool(false);
        options.GetProp(kOptTabSpace).SetInt(2);
        options.GetProp(kOptLineNum).SetBool(true);
        options.GetProp(kOptOutline).SetBool(true);
        options.GetProp(kOptSyncFormSource).SetBool(true);
        options.SaveToRegistry(profile);
    }
    Profile profile(folder / "profile.ini");
    // The fallback of 0 differs from both expected numbers, so a missing key fails here.
    EXPECT_EQ(profile.ReadInt("UserPreference", "GridWidth", 0), 5);
    EXPECT_EQ(profile.ReadInt("UserPreference", "LineNum", 0), 1);  // booleans as 0 or 1
    CIDEOptions options;
    options.SetDefaults(profile);
    EXPECT_TRUE(options.GetFlag(kOptAutoSave));
    EXPECT_EQ(options.GetText(kOptBitmapEditor), "/opt/paint/bin/paint \"quoted\" \\ back");
    EXPECT_FALSE(options.GetFlag(kOptAutoEmulatorUpload));
    EXPECT_FALSE(options.GetFlag(kOptAutoEmulatorLaunch));
    EXPECT_TRUE(options.GetFlag(kOptAutoSourceFileReload));
    EXPECT_TRUE(options.GetFlag(kOptGridEnable));
    EXPECT_TRUE(options.GetFlag(kOptGridSnap));
    EXPECT_EQ(options.GetNumber(kOptGridWidth), 5);
    EXPECT_EQ(options.GetNumber(kOptGridHeight), 12);
    EXPECT_EQ(options.GetText(kOptFontType), "DejaVu Sans Mono(12)");
    EXPECT_FALSE(options.GetFlag(kOptKeepTab));
    EXPECT_EQ(options.GetNumber(kOptTabSpace), 2);
    EXPECT_TRUE(options.GetFlag(kOptLineNum));
    EXPECT_TRUE(options.GetFlag(kOptOutline));
    EXPECT_TRUE(options.GetFlag(kOptSyncFormSource));
}

TEST(IdeOptions, AnyNonZeroProfileValueReadsAsTrue) {
    TempFolder folder;
    Profile profile(folder / "profile.ini");
    // 7 is neither 0 nor 1, so a reader that compared with 1 would give false. A failed write
    // would leave the default, also false, hence the ASSERT.
    ASSERT_TRUE(profile.WriteInt("UserPreference", "GridSnap", 7));
    CIDEOptions options;
    options.SetDefaults(profile);
    EXPECT_TRUE(options.GetFlag(kOptGridSnap));
}

TEST(IdeOptions, ProfileFolderIsCreatedWhenMissing) {
    TempFolder folder;
    Profile profile(folder / "a" / "b" / "profile.ini");
    EXPECT_TRUE(profile.WriteString("APPWIZ", "LastDirectory", "/home/x"));
    EXPECT_TRUE(std::filesystem::exists(folder / "a" / "b" / "profile.ini"));
    // A second Profile does the reading, so the text must have reached the file; the empty
    // fallback would not match.
    EXPECT_EQ(Profile(folder / "a" / "b" / "profile.ini").ReadString("APPWIZ", "LastDirectory", ""), "/home/x");
}

}  // namespace

namespace {

TEST(IdeOptions, AProfileThatCannotBeWrittenLeavesTheOptionsAlone) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "profile.ini");  // a folder where the file should be
    Profile profile(folder / "profile.ini");
    CIDEOptions options;
    options.SetDefaults(profile);
    options.GetProp(kOptTabSpace).SetInt(3);
    // Starts as true so that the false expected below can come only from SaveToRegistry.
    bool saved = true;
    EXPECT_NO_THROW(saved = options.SaveToRegistry(profile));
    EXPECT_FALSE(saved);  // the caller learns of the failure
    // 3 is not the default of 4, so a failed save that reset the options would show.
    EXPECT_EQ(options.GetNumber(kOptTabSpace), 3);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "profile.ini"));
}

}  // namespace
