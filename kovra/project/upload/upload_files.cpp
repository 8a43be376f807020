/*
 * Puts a built application into a running PalmOS emulator through EmulatorCalls, one blocking step
 * after another on the caller's thread. It starts the launcher, installs the runtime and the math
 * library where they are lacking, then installs the application and launches it if asked. A file
 * that is missing or fails to install costs a warning and the sequence goes on. A stop, asked for
 * through the pause callback between steps, ends it without the closing lines.
 */
#include "kovra/project/upload/upload_files.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "kovra/project/upload/emulator_calls.h"

namespace upload {
namespace {

bool IsFile(const std::string& path) {
    // The error_code overload keeps a path that cannot be examined from throwing; it counts as no
    // file.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// A host path the link cannot carry would be cut by the emulator and fail without a word.
bool FitsTheLink(const std::string& path, std::ostream& out) {
    // The limit counts bytes, not characters: 253 pass, 254 are refused.
    if (path.size() <= kMaxHostPath) return true;
    out << "Warning: The path is too long to send to the emulator (more than " << kMaxHostPath
        << " bytes): " << path << '\n';
    return false;
}

// One install step: the success line with the path, or the warning.
void InstallStep(EmulatorCalls& calls, std::ostream& out, const std::string& path, const char* success,
                 const char* warning) {
    // The order matters: a missing file gets the one warning below, and an overlong path is
    // refused before the emulator sees it, giving two warnings.
    if (IsFile(path) && FitsTheLink(path, out) && calls.InstallFile(path))
        out << success << path << "'\n";
    else
        out << warning << '\n';
    // Flushed at each step so that the line shows before the next call, which may block.
    out.flush();
}

}  // namespace

void UploadFiles(const UploadJob& job, EmulatorCalls& calls, std::ostream& out, const Pause& pause) {
    if (job.outputPath.empty()) return;
    // Checked between the calls: once the upload is being stopped it makes no further call.
    const auto going = [&pause] { return pause(std::chrono::milliseconds(0)); };
    const bool running = calls.IsEmulatorRunning();
    if (!going()) return;
    if (!running) {
        out << "The PalmOS Emulator is not detected to be running!\n"
            << "Please read the \"Quillmax Basics->Getting Started\" section in the Quillmax Documentation to find "
               "out how to get and run the PalmOS emulator\n";
        out.flush();
        return;
    }
    calls.StartAppLauncher();
    // The timer starts after this wait, so the reported time leaves the second out.
    if (!pause(std::chrono::milliseconds(1000))) return;
    const auto started = std::chrono::steady_clock::now();

    if (!job.standalone) {
        // An installed runtime below version 16 is replaced like a missing one. A stop between the
        // two queries also gives false, so the next line must tell the two cases apart before
        // anything is installed.
        const bool current = calls.HasDatabase("QuillmaxRT") && going() && calls.RuntimeVersion() >= 16;
        if (!going()) return;
        if (!current)
            InstallStep(calls, out, job.programFolder + "QuillmaxRt-debug.prc", "Installing debug runtime on emulator: '",
                        "Warning: Unable to install debug runtime on the emulator");
        if (!going()) return;
    }
    const bool hasMathLib = calls.HasDatabase("MathLib");
    if (!going()) return;
    if (!hasMathLib)
        InstallStep(calls, out, job.programFolder + "mathlib.prc", "Installing mathlib on emulator: '",
                    "Warning: Unable to install mathlib on the emulator");
    if (!going()) return;
    if (IsFile(job.outputPath)) {
        const bool installed = FitsTheLink(job.outputPath, out) && calls.InstallFile(job.outputPath);
        // Asked before the result is reported, so that an install cut short by a stop prints no
        // warning.
        if (!going()) return;
        if (installed)
            out << "Installing on emulator: '" << job.outputPath << "'\n";
        else
            out << "Warning: Unable to install output file on the emulator\n";
    } else {
        out << "Warning: Cannot find the project output file " << job.outputPath << '\n';
    }

    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    char time[64];
    std::snprintf(time, sizeof time, "[%.2f] ms", elapsed);
    out << "Uploaded files to PalmOS Emulator completed in " << time << '\n';
    if (job.launch) {
        out << "Launching Application ... " << job.databaseName << '\n';
        calls.LaunchApp(job.databaseName);
    }
    out.flush();
}

}  // namespace upload
