// A recording stand-in for every window the project service talks to: it notes each message,
// question and call, and answers questions and dialogs from scripted lists.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kovra/project/studio_ui.h"

class RecordingUi : public studio::Prompts,
                    public studio::FileDialogs,
                    public studio::OpenEditors,
                    public studio::RecentProjects,
                    public studio::BarNotifications {
public:
    studio::Ui Ui() { return {this, this, this, this, this}; }

    // Prompts: messages noted; questions take the next scripted answer (Yes when none is left).
    void Show(const std::string& text, studio::MessageKind) override { messages.push_back(text); }
    int Ask(const std::string& text, studio::Buttons) override {
        questions.push_back(text);
        if (answers.empty()) return studio::kAnswerYes;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Dialogs.
    std::optional<std::string> ChooseProjectToOpen(const std::string& startFolder) override {
        openDialogStarts.push_back(startFolder);
        return openChoice;
    }
    std::optional<std::string> ChooseProjectToSave(const std::string& defaultName, const std::string& extension) override {
        saveDialogDefaults.push_back(defaultName + "|" + extension);
        return saveChoice;
    }

    // Editors.
    bool SaveModified() override {
        ++saveModifiedCalls;
        return saveModifiedResult;
    }
    void CloseAll() override {
        ++closeAllCalls;
        openFiles.clear();
    }
    std::vector<std::string> OpenFiles() const override { return openFiles; }
    bool Activate(const std::string& path) override {
        for (const auto& f : openFiles)
            if (f == path) return true;
        return false;
    }
    bool Open(const std::string& path) override {
        opened.push_back(path);
        openFiles.push_back(path);
        return true;
    }

    void Add(const std::string& projectPath) override { recent.push_back(projectPath); }
    void ShowProjectTrees() override { ++showTreesCalls; }
    void ClearBars() override { ++clearBarsCalls; }
    // A value typed into a bar and not taken yet stands in pendingEdit, which takes it (true) or
    // refuses it (false, and it stays pending).
    bool TakePendingEdits() override {
        ++takePendingCalls;
        if (!pendingEdit) return true;
        if (!pendingEdit()) return false;
        pendingEdit = nullptr;
        return true;
    }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<int> answers;
    std::vector<std::string> openDialogStarts;
    std::optional<std::string> openChoice;
    std::vector<std::string> saveDialogDefaults;
    std::optional<std::string> saveChoice;
    int saveModifiedCalls = 0;
    bool saveModifiedResult = true;
    int closeAllCalls = 0;
    std::vector<std::string> openFiles;
    std::vector<std::string> opened;
    std::vector<std::string> recent;
    int showTreesCalls = 0;
    int clearBarsCalls = 0;
    std::function<bool()> pendingEdit;
    int takePendingCalls = 0;
};
