// A project service over recording windows, with a temporary folder for projects and the
// settings profile; the process's current folder is put back after each test.
#pragma once

#include <memory>

#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "recording_ui.h"
#include "sample_project.h"
#include "temp_folder.h"

class StudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        cwd_ = std::filesystem::current_path();
        SetProfileFolder(tmp / "profile");
        studio = std::make_unique<CDevStudio>(std::filesystem::path(KOVRA_SOURCE_DIR) / "data");
        studio->SetUi(ui.Ui());
    }
    void TearDown() override {
        studio.reset();
        std::filesystem::current_path(cwd_);
    }

    // Writes the sample project as <folder>/<name>.qen and returns its path.
    std::string MakeProject(const std::string& folder = "p", const std::string& name = "sample",
                            const PalmProject& record = SampleRecord()) {
        std::filesystem::create_directories(tmp / folder);
        const auto path = tmp / folder / (name + ".qen");
        WriteRecord(path, record);
        return path.string();
    }

    // Opens the sample project and saves it once, so that the file holds exactly what the
    // model writes; returns its path.
    std::string OpenCanonicalProject(const std::string& folder = "p") {
        const std::string path = MakeProject(folder);
        EXPECT_TRUE(studio->OpenProject(path));
        EXPECT_TRUE(studio->ProjectSave());
        return path;
    }

    TempFolder tmp;
    RecordingUi ui;
    std::unique_ptr<CDevStudio> studio;

private:
    std::filesystem::path cwd_;
};
