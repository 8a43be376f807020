// The IDE's user options: one model object whose properties are the options, loaded from and
// saved to the "UserPreference" section of the settings profile.
#pragma once

#include <string>

#include "kovra/model/core/interfaces.h"

class Profile;

// Property ids of the options.
enum IdeOption : int {
    kOptAutoSave = 1081,
    kOptBitmapEditor = 1083,
    kOptAutoEmulatorUpload = 1084,
    kOptAutoEmulatorLaunch = 1085,
    kOptAutoSourceFileReload = 1086,
    kOptGridEnable = 1087,
    kOptGridSnap = 1088,
    kOptGridWidth = 1089,
    kOptGridHeight = 1090,
    kOptFontType = 1091,
    kOptKeepTab = 1092,
    kOptTabSpace = 1093,
    kOptLineNum = 1094,
    kOptOutline = 1095,
    kOptSyncFormSource = 1096,
};

class CIDEOptions : public virtual ui::Deletable {
public:
    static constexpr const char* kSection = "UserPreference";

    // Puts the built-in value of every option into the object, then loads the profile.
    void SetDefaults();
    void SetDefaults(Profile& profile);

    // Reads every option from the profile; a missing value takes its documented default.
    void LoadFromRegistry();
    void LoadFromRegistry(Profile& profile);

    // Writes every option; the first write that fails ends the saving and gives false, so that
    // the options dialog can tell the user the options were not kept.
    bool SaveToRegistry();
    bool SaveToRegistry(Profile& profile);

    bool GetFlag(int id) const { return GetProp(id).GetBool(); }
    int GetNumber(int id) const { return GetProp(id).GetInt(); }
    std::string GetText(int id) const { return GetProp(id).GetString(); }

    // The options never reach the handheld: a program path or a font name may hold any
    // character.
    bool Validate(int id, ui::Variant value, std::string* message) override;
};

// The paint program used for bitmaps when the profile names none: the first of a few common
// ones found on the search path; empty when there is none.
std::string DefaultBitmapEditor();
// The full path of an executable program of that name on the search path; empty when none.
std::string FindOnSearchPath(const std::string& program);
