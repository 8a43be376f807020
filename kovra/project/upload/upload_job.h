// What one upload needs of the project, copied on the UI thread when the command is posted, so
// that the upload never reads the model while the developer goes on editing it.
#pragma once

#include <string>

class CDevStudio;

namespace upload {

struct UploadJob {
    bool launch = false;      // launch the application after installing it
    bool standalone = false;  // a standalone application needs no runtime
    std::string databaseName;
    std::string outputPath;     // the built application
    std::string programFolder;  // where the runtime and the math library lie, ending in "/"
};

// The job for the studio's current project; nothing to upload (empty outputPath) when no
// project is open.
UploadJob MakeUploadJob(const CDevStudio& studio, bool launch);

}  // namespace upload
