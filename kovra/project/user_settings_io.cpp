// Reading and writing the project's "usersetting.cfg".
#include <fstream>
#include <iterator>
#include <system_error>

#include "kovra/project/dev_studio.h"
#include "kovra/project/user_settings.h"
#include "kovra/support/log_file.h"

bool CDevStudio::WriteUserSettings() {
    const std::string folder = GetProjectFolder();
    if (folder.empty()) return false;
    const std::filesystem::path file = std::filesystem::path(folder) / user_settings::kFileName;
    const std::string text = user_settings::MakeText(ui_.editors->OpenFiles(), folder);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    if (!out) {
        GetLog().Write("Failed to write %s", file.c_str());
        ui_.prompts->Show("Unable to write the file " + file.string() + ".", studio::MessageKind::Error);
        return false;
    }
    return true;
}

bool CDevStudio::ReadUserSettings() {
    const std::string folder = GetProjectFolder();
    const std::filesystem::path file = std::filesystem::path(folder) / user_settings::kFileName;
    std::ifstream in(file, std::ios::binary);
    if (folder.empty() || !in) {
        GetLog().Write("Failed to open %s", file.c_str());
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto paths = user_settings::ParseText(text, error);
    if (!paths) {
        GetLog().Write("%s", error.c_str());
        return true;
    }
    for (const std::string& stored : *paths) {
        // Relative entries belong to the project folder, whatever the current folder is now.
        const std::filesystem::path path = std::filesystem::path(folder) / stored;
        std::error_code ec;
        if (stored.empty() || !std::filesystem::is_regular_file(path, ec)) continue;
        ui_.editors->Open(path.lexically_normal().string());
    }
    return true;
}
