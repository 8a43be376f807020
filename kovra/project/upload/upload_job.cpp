/*
 * Copies from the open project and the studio the values an upload needs into a plain UploadJob.
 * UploadFiles later works from that copy alone.
 */
#include "kovra/project/upload/upload_job.h"

#include "kovra/model/nodes/app_res.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"

namespace upload {

UploadJob MakeUploadJob(const CDevStudio& studio, bool launch) {
    UploadJob job;
    job.launch = launch;
    const CountedPointer<project> current = studio.GetCurrentProject();
    // The outputPath is still empty here, and UploadFiles returns on that before calling the
    // emulator.
    if (!current) return job;
    const ui::Defined& app = current->ResourceRoot();
    constexpr int kStandalone = ui::AppRes::kPropStandalone;
    constexpr int kDbName = ui::AppRes::kPropDbName;
    // The type is checked before GetBool; an absent or non-boolean property counts as not
    // standalone.
    job.standalone = app.HasProp(kStandalone) && app.GetProp(kStandalone).Type() == ui::kTypeBool &&
                     app.GetProp(kStandalone).GetBool();
    job.databaseName = app.HasProp(kDbName) ? app.GetProp(kDbName).GetString() : std::string();
    job.outputPath = studio.GetOutputPath();
    job.programFolder = studio.GetBaseFolder();
    // UploadFiles appends bare file names, so "/opt/q" must become "/opt/q/".
    if (!job.programFolder.empty() && job.programFolder.back() != '/') job.programFolder += '/';
    return job;
}

}  // namespace upload
