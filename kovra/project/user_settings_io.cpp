// Reading and writing the project's "usersetting.cfg".
#include <system_error>

#include "kovra/project/dev_studio.h"
#include "kovra/project/user_settings.h"
#include "kovra/support/file_read.h"
#include "kovra/support/file_replace.h"
#include "kovra/support/log_file.h"

bool CDevStudio::WriteUserSettings() {
    const std::string folder = GetProjectFolder();
    if (folder.empty()) return false;
    const std::filesystem::path file = std::filesystem::path(folder) / user_settings::kFileName;
    const std::string text = user_settings::MakeText(ui_.editors->OpenFiles(), folder);
    // The file is the program's own: a link put in its place is replaced, never written through.
    const FileWriteResult written = ReplaceFileAtomically(file.string(), text, FinalLink::ReplaceLink);
    if (!written.ok) {
        GetLog().Write("%s", written.error.c_str());
        ui_.prompts->Show(written.error, studio::MessageKind::Error);
        return false;
    }
    return true;
}

bool CDevStudio::ReadUserSettings() {
    const std::string folder = GetProjectFolder();
    const std::filesystem::path file = std::filesystem::path(folder) / user_settings::kFileName;
    std::error_code ec;
    if (folder.empty() || !std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        GetLog().Write("Failed to open %s", file.c_str());
        return false;
    }
    const FileReadResult read = ReadRegularFile(file.string(), kMaxSettingsFileBytes);
    if (!read.ok) {
        // The project opens all the same, only without its editors of last time.
        GetLog().Write("%s", read.error.c_str());
        ui_.prompts->Show(read.error, studio::MessageKind::Warning);
        return false;
    }
    std::string error;
    const auto paths = user_settings::ParseText(read.bytes, error);
    if (!paths) {
        GetLog().Write("%s", error.c_str());
        return true;
    }
    for (const std::string& stored : *paths) {
        // Relative entries belong to the project folder, whatever the current folder is now.
        const std::filesystem::path path = std::filesystem::path(folder) / stored;
        if (stored.empty() || !std::filesystem::is_regular_file(path, ec)) continue;
        ui_.editors->Open(path.lexically_normal().string());
    }
    return true;
}
