// The project file as this instance last read or wrote it, kept as a fingerprint of its bytes.
// Another program may write the file meanwhile (another Kovra holding the same project, a
// command-line project starts an instance of its own); a save compares first, so that it never
// writes over that work without asking. Keyed on the content, never on a file time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class ProjectFileStamp {
public:
    struct Fingerprint {
        std::uint64_t size = 0;
        std::size_t hash = 0;
        bool operator==(const Fingerprint&) const = default;
    };

    // The fingerprint of the file's bytes as they are now; none when it cannot be read.
    static std::optional<Fingerprint> Of(const std::string& path);

    // Notes what this instance read from path (taken before the read) or wrote there.
    void Set(const std::string& path, std::optional<Fingerprint> fingerprint);
    // Notes the file at path as it is now, after this instance wrote it.
    void Take(const std::string& path) { Set(path, Of(path)); }
    void Clear();

    // Whether the file at path holds other bytes than this instance last read or wrote there.
    // A file that is gone holds no work to lose; a path this instance never read or wrote is
    // not judged (the save dialog that chose it asks about replacing a file itself).
    bool ChangedOutside(const std::string& path) const;

private:
    std::string path_;
    std::optional<Fingerprint> fingerprint_;
};
