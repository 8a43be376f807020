#include "kovra/project/project_file_stamp.h"

#include <functional>
#include <string_view>

#include "kovra/support/file_read.h"
#include "kovra/support/path_tests.h"

std::optional<ProjectFileStamp::Fingerprint> ProjectFileStamp::Of(const std::string& path) {
    const FileReadResult read = ReadRegularFile(path, kMaxProjectFileBytes);
    if (!read.ok) return std::nullopt;
    return Fingerprint{read.bytes.size(), std::hash<std::string_view>{}(read.bytes)};
}

void ProjectFileStamp::Set(const std::string& path, std::optional<Fingerprint> fingerprint) {
    path_ = path;
    fingerprint_ = fingerprint;
}

void ProjectFileStamp::Clear() {
    path_.clear();
    fingerprint_.reset();
}

bool ProjectFileStamp::ChangedOutside(const std::string& path) const {
    if (path_.empty() || path != path_ || !IsExistingFile(path)) return false;
    // A file that is there but cannot be read now cannot be shown to be the one this instance
    // knows: it counts as changed.
    return Of(path) != fingerprint_;
}
