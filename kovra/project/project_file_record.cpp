#include "kovra/project/project_file_record.h"

#include <utility>

#include "kovra/support/file_read.h"

const PalmProject* ProjectFileRecord::Read(QenCompiler& compiler, const std::string& path) {
    FileReadResult before = ReadRegularFile(path, kMaxProjectFileBytes);
    if (kept_ && before.ok && path == path_ && before.bytes == bytes_) return &record_;
    Clear();
    ErrorInfo error;
    if (!compiler.ReadProject(path.c_str(), record_, error)) {
        record_ = PalmProject();
        return nullptr;
    }
    // The library reads the file itself: the parse is kept only when the file held the same
    // bytes before and after it, so that a write racing the parse is never taken as its source.
    const FileReadResult after = ReadRegularFile(path, kMaxProjectFileBytes);
    if (before.ok && after.ok && after.bytes == before.bytes) {
        kept_ = true;
        path_ = path;
        bytes_ = std::move(before.bytes);
    }
    return &record_;
}

void ProjectFileRecord::Clear() {
    kept_ = false;
    path_.clear();
    bytes_.clear();
    bytes_.shrink_to_fit();
    record_ = PalmProject();
}
