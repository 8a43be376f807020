// Checking a project's sources and writing its Palm resource database.
#pragma once

#include "qencompiler/records.h"

#include <string>

namespace qc {

struct BuildRequest {
    std::string projectPath;
    std::string systemPath;
    std::string outputPath;
    bool standalone = false;
    bool debug = false;
    std::string languageFile;  // empty for none
};

// True writes the output; false fills `error` with the first problem and writes nothing.
bool build(const BuildRequest& request, ErrorInfo& error);

}  // namespace qc
