// The real main frame over a project service of its own, with a temporary profile, scripted
// prompts and dialogs, and the sample project made from the shipped wizard.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kovra/project/dev_studio.h"
#include "kovra/project/studio_ui.h"
#include "kovra/project/upload/emulator_calls.h"
#include "kovra/workbench/frame/main_frame.h"

namespace frametest {

class ScriptedPrompts : public studio::Prompts {
public:
    void Show(const std::string& text, studio::MessageKind) override { shown.push_back(text); }
    int Ask(const std::string& text, studio::Buttons) override {
        asked.push_back(text);
        if (whileAsking) whileAsking(text);
        if (answers.empty()) return studio::kAnswerNo;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::string> shown;
    std::vector<std::string> asked;
    std::deque<int> answers;
    // Runs while a question is up, before it is answered (the user's world goes on meanwhile).
    std::function<void(const std::string&)> whileAsking;
};

class ScriptedDialogs : public studio::FileDialogs {
public:
    std::optional<std::string> ChooseProjectToOpen(const std::string&) override { return open; }
    std::optional<std::string> ChooseProjectToSave(const std::string&, const std::string&) override { return save; }
    std::optional<std::string> open;
    std::optional<std::string> save;
};

class FrameTest : public ::testing::Test {
protected:
    FrameTest();
    ~FrameTest() override;

    // The program's folder of the studio: the staged one, or a copy without "qenc.sys".
    void MakeStudio(const std::filesystem::path& programFolder);
    workbench::CMainFrame& MakeFrame(std::unique_ptr<upload::EmulatorCalls> emulator = nullptr);
    // Closes the frame along its shutdown path (no questions) and lets it go.
    void CloseFrame();
    // A new project from the shipped wizard, opened; its project file.
    std::string MakeSample(const std::string& name = "Sample");

    std::string BuildText() const;
    std::vector<std::string> BuildLines() const;
    bool WaitForBuildLine(const std::string& prefix, int seconds = 10) const;

    std::filesystem::path tmp;
    std::unique_ptr<CDevStudio> studio;
    ScriptedPrompts prompts;
    ScriptedDialogs dialogs;
    workbench::CMainFrame* frame = nullptr;
};

}  // namespace frametest
