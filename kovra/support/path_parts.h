#pragma once
// A path split into drive (always empty here), directory (with its trailing "/"), file name
// and extension (with its dot).
#include <string>

class CPathParts {
public:
    CPathParts() = default;
    explicit CPathParts(const char* path) { Split(path); }

    // False, with every part empty, for a null path.
    bool Split(const char* path);

    const std::string& GetPath() const { return path_; }
    const std::string& GetDrive() const { return drive_; }
    const std::string& GetDir() const { return dir_; }
    const std::string& GetFileName() const { return fileName_; }
    const std::string& GetExt() const { return ext_; }

private:
    std::string path_;
    std::string drive_;
    std::string dir_;
    std::string fileName_;
    std::string ext_;
};
