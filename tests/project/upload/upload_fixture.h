// A fake emulator on free loopback ports, the calls pointed at it, and a program folder with
// the runtime and the math library of the data folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kovra/project/upload/emulator_calls.h"
#include "kovra/project/upload/upload_files.h"
#include "tools/fake-emulator/fake_emulator.h"

namespace upload_test {

namespace fs = std::filesystem;

// Port 0 lets the system choose a free port, so tests running side by side do not collide. The
// real numbers are read back through Port.
inline fake_emulator::FakeEmulatorOptions FreePorts() {
    fake_emulator::FakeEmulatorOptions options;
    options.ports = {0, 0};
    return options;
}

class UploadFixture : public ::testing::Test {
protected:
    // The process id and the test name in the folder name keep parallel test runs out of each
    // other's files.
    UploadFixture()
        : fake(FreePorts()),
          folder(fs::temp_directory_path() / ("kovra-upload-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(folder / "program");
        fs::copy_file(fs::path(KOVRA_SOURCE_DIR) / "data/QuillmaxRt-debug.prc", folder / "program/QuillmaxRt-debug.prc");
        fs::copy_file(fs::path(KOVRA_SOURCE_DIR) / "data/mathlib.prc", folder / "program/mathlib.prc");
        // The trailing slash is needed because file names are appended to this string directly.
        job.programFolder = (folder / "program").string() + "/";
        job.outputPath = WriteApp("App.prc", "SampleApp");
        job.databaseName = "SampleApp";
    }
    ~UploadFixture() override {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the test program.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    simgate::EmulatorPorts Ports() const { return {fake.Port(0), fake.Port(1)}; }

    std::string WriteApp(const std::string& file, const std::string& name) {
        // A minimal Palm database header: the name takes at most 31 of its 32 bytes, so a
        // terminating zero remains. Byte 35 is the low byte of the big-endian version, giving
        // version 1.
        std::vector<char> bytes(80, 0);
        name.copy(bytes.data(), 31);
        bytes[35] = 1;
        const fs::path path = folder / file;
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    std::vector<std::string> Run(upload::EmulatorCalls& calls) {
        std::ostringstream out;
        // The callback returns at once with true, so pauses take no time and the upload is never
        // stopped.
        upload::UploadFiles(job, calls, out, [](std::chrono::milliseconds) { return true; });
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fake_emulator::FakeEmulator fake;
    fs::path folder;
    upload::UploadJob job;
};

}  // namespace upload_test
