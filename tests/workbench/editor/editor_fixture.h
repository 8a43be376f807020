// A frame with the central notebook and the source documents over it, scripted questions and
// dialogs, a project service with its options, and recording stand-ins for the main frame and
// the form designer bar.
#pragma once

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/frame.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui_support/gui_test.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/editor/edit_ctrl.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/editor/source_documents_impl.h"
#include "temp_folder.h"

// Puts real editor controls in a live frame, while questions, dialogs and calls to the main frame
// or designer end in doubles that record them or reply with preset values. SetUp builds the
// options first, then hooks in the doubles, then creates the documents over the notebook. A test
// usually writes a file to the temporary folder, opens it through the documents and drives the
// control that Active() returns. It then compares the text, the file on disk and what the doubles
// recorded.
class ScriptedEditorUi : public workbench::EditorUi {
public:
    void Show(const std::string& text, studio::MessageKind) override { shown.push_back(text); }
    int Ask(const std::string& text, studio::Buttons) override {
        // Recorded before whileAsking runs, so a question raised from inside it lands in asked
        // after this one. The inner question also takes its answer first: with answers {Yes, No}
        // it gets Yes and this one gets No.
        asked.push_back(text);
        // A message box runs an event loop of its own while it waits for the answer.
        if (whileAsking) whileAsking();
        // An unscripted question gets No, since front() on an empty deque is undefined; the test
        // still finds the question in asked.
        if (answers.empty()) return studio::kAnswerNo;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Unlike answers, savePath is not used up: later calls return the same value until the test
    // changes it.
    std::optional<std::string> ChooseSavePath(const std::string&) override { return savePath; }
    std::optional<int> AskLine() override { return line; }
    void StatusText(const std::string& text) override { status.push_back(text); }
    void CaretPosition(int line, int column) override { caret = {line, column}; }

    std::deque<int> answers;
    std::function<void()> whileAsking;
    std::vector<std::string> asked, shown, status;
    std::optional<std::string> savePath;
    std::optional<int> line;
    std::pair<int, int> caret{0, 0};
};

class RecordingFrame : public ide::FrameLink {
public:
    void RunCommand(int command) override { commands.push_back(command); }
    void TagFile(int) override {}
    void QuickParseFile(int) override {}
    bool IsSourceOpen(const std::string&) const override { return false; }
    void GotoLine(const std::string&, int) override {}
    void AppendTextToSource(const std::string&, const std::string&) override {}
    ide::ControlBar* GetFocusedBar() const override { return nullptr; }
    void FocusBar(ide::ControlBar*) override {}
    void ShowDesignerInFront(int) override {}
    std::vector<int> commands;
};

class RecordingDesigner : public ide::FormDesignerBar {
public:
    void AddObject(int) override {}
    void ShowObject(int id) override { shown.push_back(id); }
    int ShownFormId() const override { return 0; }
    void RemoveAllTrackers() override {}
    void RemoveTracker(int) override {}
    void SyncRects() override {}
    void Clear() override {}
    void Reload() override {}
    int Zoom() const override { return 1; }
    void SetZoom(int) override {}
    ui::Size GetGridSize() const override { return {}; }
    bool GetDrawGrid() const override { return false; }
    bool GetSnapToGrid() const override { return false; }
    ui::Point SnapPoint(int x, int y) const override { return {x, y}; }
    void InvalidateObject(int) override {}
    std::vector<int> shown;
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the studio is made, so that a profile lookup during its construction
        // already lands in this test's folder.
        SetProfileFolder(tmp.Path() / "profile");
        studio = std::make_unique<CDevStudio>(std::filesystem::path(KOVRA_SOURCE_DIR) / "data");
        studio->CreateOptions();
        studio->GetOptions()->SetBool(kOptOutline, true);
        ide::SetFrameLink(&frameLink);
        ide::bars::Register(&designer);
        frame = new wxFrame(nullptr, wxID_ANY, "editor test", wxDefaultPosition, wxSize(800, 600));
        book = new wxAuiNotebook(frame, wxID_ANY);
        // A failure here leaves documents null and skips the test body, but TearDown still runs
        // and copes with the null pointer.
        ASSERT_TRUE(guitest::ShowAndActivate(frame));
        documents = workbench::CreateSourceDocuments(book);
        documents->SetEditorUi(&ui);
        studio->SetUi({nullptr, nullptr, documents.get(), nullptr, nullptr});
    }
    void TearDown() override {
        // The documents go while their notebook still exists. Destroy() only schedules the frame's
        // deletion, so the events are pumped afterwards to let it happen.
        documents.reset();
        frame->Destroy();
        guitest::Pump();
        ide::ClearRegistry();
        studio.reset();
    }

    // The name may contain folders, as in "p/sample.qc", and an existing file is replaced. The
    // temporary stream closes at the end of its statement, so the bytes are written out before the
    // path is returned.
    std::string Write(const std::string& name, const std::string& bytes) {
        const auto path = tmp.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Needs an open document. The result follows the active page, so keep the reference before
    // opening another file if the first editor is still needed.
    workbench::CKovraEditCtrl& Active() { return dynamic_cast<workbench::CKovraEditCtrl&>(*documents->ActiveEditor()); }
    // Puts the caret after the first occurrence of marker.
    void CaretAfter(const std::string& marker) {
        const std::string text = Active().Utf8Text();
        // The offset counts UTF-8 bytes, as the control's positions do. In "void start() {\n
        // mainForm", the marker "mainFo" is found at 17 and the caret goes to 23.
        const size_t at = text.find(marker);
        ASSERT_NE(at, std::string::npos) << marker;
        Active().GotoPos(static_cast<int>(at + marker.size()));
    }
    void PressKey(int key, bool ctrl, bool shift = false) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        event.SetControlDown(ctrl);
        event.SetShiftDown(shift);
        event.SetEventObject(&Active());
        Active().ProcessWindowEvent(event);
    }
    // Types the characters as the control reports typed characters.
    void Type(const std::string& text) {
        // Each byte is inserted before its event is sent, because the control reports a character
        // once it is in the text. Going byte by byte suits ASCII text only.
        for (const char c : text) {
            Active().AddTextRaw(&c, 1);
            wxStyledTextEvent event(wxEVT_STC_CHARADDED, Active().GetId());
            event.SetKey(c);
            event.SetEventObject(&Active());
            Active().ProcessWindowEvent(event);
        }
    }

    // Declared first and so destroyed last, after the members that may still use its files.
    TempFolder tmp;
    ScriptedEditorUi ui;
    RecordingFrame frameLink;
    RecordingDesigner designer;
    std::unique_ptr<CDevStudio> studio;
    wxFrame* frame = nullptr;
    wxAuiNotebook* book = nullptr;
    std::unique_ptr<workbench::SourceDocuments> documents;
};
