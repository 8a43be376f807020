#pragma once
// Writing a file so that a failure or a crash never leaves half of it, and so that a symbolic
// link planted beside it never redirects the write.
#include <string>
#include <string_view>

struct FileWriteResult {
    bool ok = false;
    std::string error;  // when not ok: "Cannot write the file <path>: <why>."
};

// What a symbolic link at the destination's own name means.
enum class FinalLink {
    // The file the user chose through the link: the file it leads to is written, the link stays.
    WriteTarget,
    // A file the program keeps on its own (settings, files made from templates) that someone
    // replaced with a link: the link is replaced, the file it led to stays as it was.
    ReplaceLink,
};

// Writes the bytes into a temporary file created exclusively in the destination's folder, syncs
// it and renames it over the destination, keeping the destination's permission bits (a new file
// gets rw-r--r--). A name that is neither a regular file, a link nor free is refused. Never throws.
FileWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                      FinalLink finalLink = FinalLink::WriteTarget);
