#include "kovra/workbench/editor/source_file_io.h"

#include "kovra/support/file_read.h"
#include "kovra/support/file_replace.h"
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
    // A file opened through a link is the file the link leads to: that one is written, the
    // link stays.
    const FileWriteResult written = ReplaceFileAtomically(path, bytes, FinalLink::WriteTarget);
    if (!written.ok) GetLog().Write("%s", written.error.c_str());
    return written.ok;
}

}  // namespace workbench
