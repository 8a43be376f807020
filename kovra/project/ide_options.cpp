/*
 * Moves the IDE options between a property object and the settings profile. SetDefaults adds a
 * typed property for each option and then loads; loading and saving walk fixed id lists, look up
 * the profile name in kRows and let the property's type choose between number and text. The
 * properties must therefore exist before a load or a save. A new option needs an entry in kRows,
 * kLoadOrder, kSaveOrder and kFallbacks besides its line in SetDefaults. The bitmap editor stands
 * apart: its default is searched for on PATH.
 */
#include "kovra/project/ide_options.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "kovra/project/profile.h"
#include "kovra/support/log_file.h"

namespace {

// The options' display names and descriptions come from the property catalogue, like every
// other property's; a second copy here could only drift from it.
struct OptionRow {
    int id;
    const char* value;  // name of the profile value
};

// These texts are the keys in the stored profile: after renaming one, the value saved under the
// old key is no longer found and the default applies.
constexpr std::array kRows{
    OptionRow{kOptAutoSave, "AutoSave"},
    OptionRow{kOptBitmapEditor, "BitmapEditor"},
    OptionRow{kOptAutoEmulatorUpload, "AutoEmulatorUpload"},
    OptionRow{kOptAutoEmulatorLaunch, "AutoEmulatorLaunch"},
    OptionRow{kOptAutoSourceFileReload, "AutoSourceFileReload"},
    OptionRow{kOptGridEnable, "GridEnable"},
    OptionRow{kOptGridSnap, "GridSnap"},
    OptionRow{kOptGridWidth, "GridWidth"},
    OptionRow{kOptGridHeight, "GridHeight"},
    OptionRow{kOptFontType, "FontType"},
    OptionRow{kOptKeepTab, "KeepTab"},
    OptionRow{kOptTabSpace, "TabSpace"},
    OptionRow{kOptLineNum, "LineNum"},
    OptionRow{kOptOutline, "Outline"},
    OptionRow{kOptSyncFormSource, "SyncFormSource"},
};

const OptionRow& Row(int id) {
    for (const OptionRow& row : kRows)
        if (row.id == id) return row;
    throw std::out_of_range("no such option");
}

// The profile's names for the options, in the order they are read.
constexpr std::array kLoadOrder{kOptAutoSave,   kOptAutoEmulatorUpload, kOptAutoEmulatorLaunch, kOptAutoSourceFileReload,
                                kOptGridEnable, kOptGridSnap,           kOptGridWidth,          kOptGridHeight,
                                kOptFontType,   kOptTabSpace,           kOptKeepTab,            kOptLineNum,
                                kOptOutline,    kOptSyncFormSource};
// ... and written.
constexpr std::array kSaveOrder{kOptAutoSave,       kOptBitmapEditor, kOptAutoEmulatorUpload, kOptAutoEmulatorLaunch,
                                kOptAutoSourceFileReload, kOptGridEnable, kOptGridSnap, kOptGridWidth,
                                kOptGridHeight,     kOptFontType,     kOptKeepTab,            kOptTabSpace,
                                kOptLineNum,        kOptOutline,      kOptSyncFormSource};

// Defaults used when the profile has no value; the built-in values differ for the grid.
struct Fallback {
    int id;
    // Booleans are kept as 0 or 1 here, and text is null for the options that are not strings.
    int number;
    const char* text;
};
constexpr std::array kFallbacks{
    Fallback{kOptAutoSave, 0, nullptr},          Fallback{kOptAutoEmulatorUpload, 1, nullptr},
    Fallback{kOptAutoEmulatorLaunch, 1, nullptr}, Fallback{kOptAutoSourceFileReload, 0, nullptr},
    Fallback{kOptGridEnable, 0, nullptr},        Fallback{kOptGridSnap, 0, nullptr},
    Fallback{kOptGridWidth, 8, nullptr},         Fallback{kOptGridHeight, 8, nullptr},
    Fallback{kOptFontType, 0, "Courier New(10)"}, Fallback{kOptTabSpace, 4, nullptr},
    Fallback{kOptKeepTab, 1, nullptr},           Fallback{kOptLineNum, 0, nullptr},
    Fallback{kOptOutline, 0, nullptr},           Fallback{kOptSyncFormSource, 0, nullptr},
};

// There is no entry for kOptBitmapEditor, so asking for it throws; LoadFromRegistry reads that
// option on its own.
const Fallback& FallbackOf(int id) {
    for (const Fallback& f : kFallbacks)
        if (f.id == id) return f;
    throw std::out_of_range("no such option");
}

// Folders usually carry the execute bit too, so the file type is tested as well; a path that
// cannot be examined counts as not executable instead of throwing.
bool IsExecutable(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindOnSearchPath(const std::string& program) {
    const char* pathVariable = std::getenv("PATH");
    if (!pathVariable || program.empty()) return {};
    std::istringstream folders(pathVariable);
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty PATH element, which a shell takes as the current folder, is passed over.
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        // The first hit wins: with PATH=/usr/local/bin:/usr/bin a gimp present in both is taken
        // from /usr/local/bin.
        if (IsExecutable(candidate)) return candidate.string();
    }
    return {};
}

std::string DefaultBitmapEditor() {
    for (const char* program : {"gimp", "kolourpaint", "pinta", "mtpaint"})
        if (std::string found = FindOnSearchPath(program); !found.empty()) return found;
    return {};
}

bool CIDEOptions::Validate(int, ui::Variant, std::string* message) {
    // No value is refused; clearing the message keeps the caller from reading a text left by an
    // earlier check.
    if (message) message->clear();
    return true;
}

void CIDEOptions::SetDefaults() { SetDefaults(GetProfile()); }

void CIDEOptions::SetDefaults(Profile& profile) {
    // The type given to each property here is what LoadFromRegistry and SaveToRegistry later
    // switch on, so it decides how the option is stored.
    auto add = [this](int id, ui::prop value) { AddProp(id, std::move(value), 0); };
    add(kOptAutoSave, ui::prop(false));
    add(kOptBitmapEditor, ui::prop(std::string()));
    add(kOptAutoEmulatorUpload, ui::prop(true));
    add(kOptAutoEmulatorLaunch, ui::prop(true));
    add(kOptAutoSourceFileReload, ui::prop(false));
    add(kOptGridEnable, ui::prop(false));
    add(kOptGridSnap, ui::prop(false));
    // The 10 holds only until the load below: with no GridWidth in the profile, ReadInt returns
    // the fallback 8 and the option ends as 8.
    add(kOptGridWidth, ui::prop(10));
    add(kOptGridHeight, ui::prop(10));
    add(kOptFontType, ui::prop(std::string("Courier New(10)")));
    add(kOptKeepTab, ui::prop(true));
    add(kOptTabSpace, ui::prop(4));
    add(kOptLineNum, ui::prop(false));
    add(kOptOutline, ui::prop(false));
    add(kOptSyncFormSource, ui::prop(false));
    LoadFromRegistry(profile);
}

void CIDEOptions::LoadFromRegistry() { LoadFromRegistry(GetProfile()); }

void CIDEOptions::LoadFromRegistry(Profile& profile) {
    GetLog().Write("LoadFromRegistry Entered");
    // DefaultBitmapEditor runs before the call, so PATH is searched at every load, but its result
    // counts only when the profile has no value.
    const std::string editor = profile.ReadString(kSection, Row(kOptBitmapEditor).value, DefaultBitmapEditor());
    GetProp(kOptBitmapEditor).SetString(editor);
    for (int id : kLoadOrder) {
        const Fallback& fallback = FallbackOf(id);
        const char* name = Row(id).value;
        ui::prop& option = GetProp(id);
        switch (option.Type()) {
        case ui::kTypeBool:
            // Any non-zero number means true: a stored 2 loads as true and is written back as 1.
            option.SetBool(profile.ReadInt(kSection, name, fallback.number) != 0);
            break;
        case ui::kTypeInt:
            option.SetInt(profile.ReadInt(kSection, name, fallback.number));
            break;
        default:
            option.SetString(profile.ReadString(kSection, name, fallback.text ? fallback.text : ""));
            break;
        }
        if (id == kOptAutoSave) GetLog().Write("LoadFromRegistry: AutoSave %d", option.GetBool() ? 1 : 0);
    }
    GetLog().Write("LoadFromRegistry Leave");
}

bool CIDEOptions::SaveToRegistry() { return SaveToRegistry(GetProfile()); }

bool CIDEOptions::SaveToRegistry(Profile& profile) {
    GetLog().Write("SaveToRegistry Entered");
    bool saved = true;
    GetLog().Write("SaveToRegistry: AutoSave %d", GetFlag(kOptAutoSave) ? 1 : 0);
    for (int id : kSaveOrder) {
        const char* name = Row(id).value;
        const ui::prop& option = GetProp(id);
        bool written = false;
        switch (option.Type()) {
        case ui::kTypeBool:
            written = profile.WriteInt(kSection, name, option.GetBool() ? 1 : 0);
            break;
        case ui::kTypeInt:
            written = profile.WriteInt(kSection, name, option.GetInt());
            break;
        default:
            written = profile.WriteString(kSection, name, option.GetString());
            break;
        }
        // Outside a batch Profile stores each value as it is written, so the options ahead of the
        // failing one stay saved and the later ones keep their old values.
        if (!written) {
            GetLog().Write("SaveToRegistry Failed at %s", name);
            GetLog().Write("LastError %d", errno);
            saved = false;
            break;
        }
    }
    GetLog().Write("SaveToRegistry Leave");
    return saved;
}
