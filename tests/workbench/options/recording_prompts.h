// Prompts that record what would have been shown, so that no message box waits in a test.
#pragma once

#include <string>
#include <vector>

#include "kovra/project/studio_ui.h"

class RecordingPrompts : public studio::Prompts {
public:
    void Show(const std::string& text, studio::MessageKind kind) override {
        shown.push_back(text);
        kinds.push_back(kind);
    }
    int Ask(const std::string&, studio::Buttons) override { return studio::kAnswerYes; }

    std::vector<std::string> shown;
    std::vector<studio::MessageKind> kinds;
};
