// The application's settings profile: a configuration file in the user's configuration folder
// ($XDG_CONFIG_HOME/kovra/, else ~/.config/kovra/), with sections and named values. It takes the
// place of the registry key the settings would live under on other systems.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class wxFileConfig;

class Profile {
public:
    // A profile on the given file; its folder is created when missing.
    explicit Profile(std::filesystem::path file);
    ~Profile();

    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    const std::filesystem::path& GetFile() const { return file_; }

    // Missing values give the default.
    int ReadInt(const std::string& section, const std::string& name, int defaultValue) const;
    std::string ReadString(const std::string& section, const std::string& name,
                           const std::string& defaultValue) const;
    bool HasValue(const std::string& section, const std::string& name) const;

    // Each write goes to the file at once (unless a batch is held); false when it could not be
    // stored.
    bool WriteInt(const std::string& section, const std::string& name, int value);
    bool WriteString(const std::string& section, const std::string& name, const std::string& value);

    // Writes made while a batch is held go to the file once, when the outermost batch ends:
    // a list of many values is one rewrite of the file, not one per value.
    class Batch {
    public:
        explicit Batch(Profile& profile) : profile_(profile) { ++profile_.batchDepth_; }
        ~Batch() { End(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch now; false when its writes could not be stored.
        bool End();

    private:
        Profile& profile_;
        bool ended_ = false;
    };

    // The user's configuration folder for this program.
    static std::filesystem::path DefaultFolder();

private:
    bool Flush();
    // Flushes now, or once the batch being held ends.
    bool Store();

    std::filesystem::path file_;
    int batchDepth_ = 0;
    bool pending_ = false;
    std::unique_ptr<wxFileConfig> config_;
};

// The profile of the running program, at DefaultFolder()/"profile.ini" unless moved.
Profile& GetProfile();

// Moves the program's profile into another folder (tests use a temporary one).
void SetProfileFolder(const std::filesystem::path& folder);
