// The real project bars (resource tree, source tree, inspector) in a plain frame over a project
// service with the sample project open; the designers, the frame and the dialogs are recording
// stand-ins. The frame's parse of a source file is scripted: it gives the file the symbols
// listed for it.
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "editing/recording_bars.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/designers/tree/project_source_bar.h"
#include "kovra/model/core/symbol.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "studio_fixture.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"

// Parsing a file gives it the scripted symbols; appending a handler's stub adds that handler to
// the file's script at the next line.
class ParsingFrame : public RecordingFrame {
public:
    explicit ParsingFrame(Journal& journal) : RecordingFrame(journal) {}

    void TagFile(int id) override {
        RecordingFrame::TagFile(id);
        Parse(id);
    }
    void QuickParseFile(int id) override {
        RecordingFrame::QuickParseFile(id);
        Parse(id);
    }
    void AppendTextToSource(const std::string& path, const std::string& text) override {
        RecordingFrame::AppendTextToSource(path, text);
        const auto at = text.find("handler ");
        const auto dot = text.find('.', at);
        const auto paren = text.find('(', dot);
        if (at == std::string::npos || dot == std::string::npos || paren == std::string::npos) return;
        const std::string name = path.substr(path.find_last_of('/') + 1);
        symbols[name].push_back({text.substr(at + 8, dot - at - 8), text.substr(dot + 1, paren - dot - 1), 2, 40});
    }

    struct Scripted {
        std::string qualifier;
        std::string name;
        int kind;
        int line;
    };
    // By file Name.
    std::map<std::string, std::vector<Scripted>> symbols;

private:
    void Parse(int id) {
        ui::Defined* file = ide::GetStudio()->GetPtr(id);
        if (!file) return;
        auto& children = file->Children();
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [](const auto& c) { return dynamic_cast<ui::Symbol*>(c.get()) != nullptr; }),
                       children.end());
        for (const Scripted& s : symbols[file->Name()])
            file->AddChild(std::make_unique<ui::Symbol>(s.qualifier, s.name, s.kind, s.line, file->Name()), true);
    }
};

class BarsTest : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        controls::ForgetShownInputErrors();
        frameWindow = new wxFrame(nullptr, wxID_ANY, "bars", wxPoint(0, 0), wxSize(1000, 700));
        resourceBar = new designers::CProjectResourceBar(frameWindow);
        sourceBar = new designers::CProjectSourceBar(frameWindow);
        inspector = new designers::CPropertiesViewBar(frameWindow);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(resourceBar, 1, wxEXPAND);
        sizer->Add(sourceBar, 1, wxEXPAND);
        sizer->Add(inspector, 1, wxEXPAND);
        frameWindow->SetSizer(sizer);
        for (ide::ControlBar* bar : std::initializer_list<ide::ControlBar*>{resourceBar, sourceBar, inspector,
                                                                           &formDesigner, &menuDesigner})
            ide::bars::Register(bar);
        ide::SetFrameLink(&frame);
        ide::SetEditDialogs(&dialogs);
        frame.symbols["sample.qc"] = {{"", "main", 0, 3}, {"", "helper", 0, 1200}};
        projectPath = MakeProject();
        // The sources exist, so that jumping into them opens them.
        const auto folder = std::filesystem::path(projectPath).parent_path();
        for (const char* name : {"sample.qc", "mainForm.qc", "gadget.qc"}) std::ofstream(folder / name) << "\n";
        ASSERT_TRUE(studio->OpenProject(projectPath));
        studio->CheckPoint(0);
        // Every bar is in sight: their windows are made as the main frame makes those of the bars
        // it shows.
        resourceBar->MakeShownWindows();
        sourceBar->MakeShownWindows();
        ASSERT_TRUE(guitest::ShowAndActivate(frameWindow));
        ide::ShowProjectTrees();
        guitest::Pump();
        journal.clear();
    }
    void TearDown() override {
        ide::ClearRegistry();
        frameWindow->Destroy();
        guitest::Pump();
        StudioTest::TearDown();
    }

    project& Project() { return *studio->GetCurrentProject(); }
    ui::Defined* Object(int id) { return studio->GetPtr(id); }
    int IdOf(const std::string& name) {
        int id = 0;
        if (Project().ResourceRoot().FindIdByName(name, &id)) return id;
        if (Project().FileRoot().FindIdByName(name, &id)) return id;
        return 0;
    }
    bool Journaled(const std::string& call) const { return std::find(journal.begin(), journal.end(), call) != journal.end(); }

    // The screen point at the middle of a tree item's text.
    wxPoint ItemPoint(designers::CKovraTreeCtrl& tree, const wxTreeItemId& item) { return treetest::ItemPoint(tree, item); }

    static constexpr int kMainForm = 1000;
    static constexpr int kTitleLabel = 1001;
    static constexpr int kOkButton = 1002;
    static constexpr int kNameField = 1003;
    static constexpr int kHelloString = 1200;

    Journal journal;
    RecordingFormDesigner formDesigner{journal};
    RecordingMenuDesigner menuDesigner{journal};
    ParsingFrame frame{journal};
    ScriptedDialogs dialogs;
    std::string projectPath;
    wxFrame* frameWindow = nullptr;
    designers::CProjectResourceBar* resourceBar = nullptr;
    designers::CProjectSourceBar* sourceBar = nullptr;
    designers::CPropertiesViewBar* inspector = nullptr;
};
