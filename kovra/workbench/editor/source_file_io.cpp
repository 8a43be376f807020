#include "kovra/workbench/editor/source_file_io.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "kovra/support/file_read.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/editor/text_rules.h"

namespace workbench {

bool ReadSourceFile(const std::string& path, std::string& text, TextEncoding& encoding) {
    const FileReadResult read = ReadRegularFile(path, kMaxSourceFileBytes);
    if (!read.ok) {
        GetLog().Write("%s", read.error.c_str());
        return false;
    }
    text = EditorTextFromFile(DecodeFileBytes(read.bytes, encoding));
    return true;
}

bool WriteSourceFile(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".kovra-save";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    // Keep the permissions of the file being replaced.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) ::chmod(temporary.c_str(), st.st_mode & 07777);
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace workbench
