// The record of the project file on disk, as the modified test compares it with the model. The
// test runs at every close and more often from the windows; parsing the whole file each time
// costs more than everything else it does, so the parse is kept and reused while the file's
// bytes are exactly the bytes it was made from. Keyed on the content, never on a file time: a
// file changed behind the IDE's back is parsed again even when its size and time stay.
#pragma once

#include <string>

#include "qencompiler/compiler.h"
#include "qencompiler/records.h"

class ProjectFileRecord {
public:
    // The record of the file at `path` as `compiler` reads it; null when it cannot be read.
    // Valid until the next call or Clear.
    const PalmProject* Read(QenCompiler& compiler, const std::string& path);
    // Forgets the kept parse (a closed project needs it no longer).
    void Clear();

private:
    bool kept_ = false;
    std::string path_;
    std::string bytes_;  // the file's content when record_ was parsed from it
    PalmProject record_;
};
