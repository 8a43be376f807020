#include "kovra/project/profile.h"

#include <cstdlib>
#include <system_error>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/string.h>

#include "kovra/support/log_file.h"

namespace {

wxString Key(const std::string& section, const std::string& name) {
    return wxString::FromUTF8("/" + section + "/" + name);
}

std::unique_ptr<Profile>& Current() {
    static std::unique_ptr<Profile> profile;
    return profile;
}

}  // namespace

Profile::Profile(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) GetLog().Write("Failed to create the profile folder %s", file_.parent_path().c_str());
    // The path is complete already; without USE_RELATIVE_PATH the file config would ask the
    // application object for its standard folder, and there is none in a program without windows.
    config_ = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, wxString::FromUTF8(file_.string()),
                                             wxEmptyString, wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
    // Values are plain texts: no environment variable expansion, no escaping of backslashes.
    config_->SetExpandEnvVars(false);
}

Profile::~Profile() {
    // The file config writes once more on its way out; a failure there is no news to anyone.
    wxLogNull quiet;
    config_.reset();
}

int Profile::ReadInt(const std::string& section, const std::string& name, int defaultValue) const {
    long value = defaultValue;
    if (!config_->Read(Key(section, name), &value, defaultValue)) return defaultValue;
    return static_cast<int>(value);
}

std::string Profile::ReadString(const std::string& section, const std::string& name,
                                const std::string& defaultValue) const {
    wxString value;
    if (!config_->Read(Key(section, name), &value)) return defaultValue;
    return value.ToStdString(wxConvUTF8);
}

bool Profile::HasValue(const std::string& section, const std::string& name) const {
    return config_->HasEntry(Key(section, name));
}

bool Profile::WriteInt(const std::string& section, const std::string& name, int value) {
    return config_->Write(Key(section, name), static_cast<long>(value)) && Store();
}

bool Profile::WriteString(const std::string& section, const std::string& name, const std::string& value) {
    return config_->Write(Key(section, name), wxString::FromUTF8(value)) && Store();
}

bool Profile::Flush() {
    // A failed write is reported by the result (the callers log it), never in a message box.
    wxLogNull quiet;
    pending_ = false;
    return config_->Flush();
}

bool Profile::Store() {
    if (batchDepth_ == 0) return Flush();
    pending_ = true;
    return true;
}

bool Profile::Batch::End() {
    if (ended_) return true;
    ended_ = true;
    return --profile_.batchDepth_ > 0 || !profile_.pending_ || profile_.Flush();
}

std::filesystem::path Profile::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "kovra";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".config" / "kovra";
    return std::filesystem::temp_directory_path() / "kovra";
}

Profile& GetProfile() {
    auto& profile = Current();
    if (!profile) profile = std::make_unique<Profile>(Profile::DefaultFolder() / "profile.ini");
    return *profile;
}

void SetProfileFolder(const std::filesystem::path& folder) {
    Current() = std::make_unique<Profile>(folder / "profile.ini");
}
