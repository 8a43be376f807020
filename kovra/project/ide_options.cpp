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

struct OptionRow {
    int id;
    const char* value;  // name of the profile value
    const char* displayName;
    const char* description;
};

constexpr std::array kRows{
    OptionRow{kOptAutoSave, "AutoSave", "Project auto save", "Automatically save the current project when it is closed"},
    OptionRow{kOptBitmapEditor, "BitmapEditor", "Bitmap editor", "External bitmap editor"},
    OptionRow{kOptAutoEmulatorUpload, "AutoEmulatorUpload", "Upload application",
              "Automatically upload the application to the emulator."},
    OptionRow{kOptAutoEmulatorLaunch, "AutoEmulatorLaunch", "Autorun application",
              "Automatically run the application on the emulator. Requires the emulator to be running"},
    OptionRow{kOptAutoSourceFileReload, "AutoSourceFileReload", "Modified file reload",
              "Automatically reload files modified outside of Quillmax Designer"},
    OptionRow{kOptGridEnable, "GridEnable", "Draw grid", "Enable the drawing of grid markings in the visual designer"},
    OptionRow{kOptGridSnap, "GridSnap", "Snap to grid", "Snap to grid while moving or resizing user interface elements"},
    OptionRow{kOptGridWidth, "GridWidth", "Grid cell width", "Grid cell width"},
    OptionRow{kOptGridHeight, "GridHeight", "Grid cell height", "Grid cell height"},
    OptionRow{kOptFontType, "FontType", "Font", "Font"},
    OptionRow{kOptKeepTab, "KeepTab", "Keep TABs", "Keep TAB characters rather than inserting spaces"},
    OptionRow{kOptTabSpace, "TabSpace", "Tab width", "Width of each tab stop"},
    OptionRow{kOptLineNum, "LineNum", "Show line numbers", "Show line numbers"},
    OptionRow{kOptOutline, "Outline", "Show outline", "Show outline of source code"},
    OptionRow{kOptSyncFormSource, "SyncFormSource", "Sync form designer with source",
              "Automatically displays the form associated with the active source file"},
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

const Fallback& FallbackOf(int id) {
    for (const Fallback& f : kFallbacks)
        if (f.id == id) return f;
    throw std::out_of_range("no such option");
}

bool IsExecutable(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string DefaultBitmapEditor() {
    const char* pathVariable = std::getenv("PATH");
    if (!pathVariable) return {};
    for (const char* program : {"gimp", "kolourpaint", "pinta", "mtpaint"}) {
        std::istringstream folders(pathVariable);
        for (std::string folder; std::getline(folders, folder, ':');) {
            if (folder.empty()) continue;
            const std::filesystem::path candidate = std::filesystem::path(folder) / program;
            if (IsExecutable(candidate)) return candidate.string();
        }
    }
    return {};
}

void CIDEOptions::SetDefaults() { SetDefaults(GetProfile()); }

void CIDEOptions::SetDefaults(Profile& profile) {
    auto add = [this](int id, ui::prop value) {
        const OptionRow& row = Row(id);
        // The catalogue names the options; these texts stand when it does not.
        value.Name() = row.displayName;
        value.SetDescription(row.description);
        AddProp(id, std::move(value), 0);
    };
    add(kOptAutoSave, ui::prop(false));
    add(kOptBitmapEditor, ui::prop(std::string()));
    add(kOptAutoEmulatorUpload, ui::prop(true));
    add(kOptAutoEmulatorLaunch, ui::prop(true));
    add(kOptAutoSourceFileReload, ui::prop(false));
    add(kOptGridEnable, ui::prop(false));
    add(kOptGridSnap, ui::prop(false));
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
    const std::string editor = profile.ReadString(kSection, Row(kOptBitmapEditor).value, DefaultBitmapEditor());
    GetProp(kOptBitmapEditor).SetString(editor);
    for (int id : kLoadOrder) {
        const Fallback& fallback = FallbackOf(id);
        const char* name = Row(id).value;
        ui::prop& option = GetProp(id);
        switch (option.Type()) {
        case ui::kTypeBool:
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
