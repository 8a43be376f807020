// A project service with the sample project open and recording bars, frame and dialogs
// registered.
#pragma once

#include <algorithm>

#include "../studio_fixture.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/nodes/app_file.h"
#include "kovra/model/nodes/app_res.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/project_root/project.h"
#include "recording_bars.h"

class EditingTest : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        for (ide::ControlBar* bar : std::initializer_list<ide::ControlBar*>{&resourceTree, &sourceTree, &formDesigner,
                                                                           &menuDesigner, &inspector, &output})
            ide::bars::Register(bar);
        ide::SetFrameLink(&frame);
        ide::SetEditDialogs(&dialogs);
        projectPath = MakeProject();
        ASSERT_TRUE(studio->OpenProject(projectPath));
        studio->CheckPoint(0);  // as the Open Project command does
        journal.clear();
    }
    void TearDown() override {
        ide::ClearRegistry();
        StudioTest::TearDown();
    }

    project& Project() { return *studio->GetCurrentProject(); }
    ui::Defined* Object(int id) { return studio->GetPtr(id); }
    // The id of the object of that name in the resource tree, then the file tree; 0 when none.
    int IdOf(const std::string& name) {
        int id = 0;
        if (Project().ResourceRoot().FindIdByName(name, &id)) return id;
        if (Project().FileRoot().FindIdByName(name, &id)) return id;
        return 0;
    }
    bool Journaled(const std::string& call) const { return std::find(journal.begin(), journal.end(), call) != journal.end(); }
    // The calls of the journal that begin with the prefix, in order.
    Journal CallsOf(const std::string& prefix) const {
        Journal calls;
        for (const auto& call : journal)
            if (call.rfind(prefix, 0) == 0) calls.push_back(call);
        return calls;
    }

    // The frame's parses of the project's source and gadget files, in their order.
    Journal ParsesOfTheProjectsFiles() {
        Journal parses;
        for (const ui::Defined* folder : {static_cast<const ui::Defined*>(Project().SourceFilesFolder()),
                                          static_cast<const ui::Defined*>(Project().GadgetFilesFolder())})
            for (const auto& file : folder->Children()) parses.push_back(Call("frame", "TagFile", file->Id()));
        return parses;
    }
    // The parses, then the calls.
    Journal AfterTheParses(const Journal& calls) {
        Journal all = ParsesOfTheProjectsFiles();
        all.insert(all.end(), calls.begin(), calls.end());
        return all;
    }

    static constexpr int kMainForm = 1000;
    static constexpr int kTitleLabel = 1001;
    static constexpr int kOkButton = 1002;
    static constexpr int kNameField = 1003;
    static constexpr int kMenuBar = 1300;
    static constexpr int kUndoItem = 1301;
    static constexpr int kLogo = 1100;
    static constexpr int kHelloString = 1200;

    Journal journal;
    RecordingTree resourceTree{journal, "res", ide::kResourceTreeBar};
    RecordingTree sourceTree{journal, "src", ide::kSourceTreeBar};
    RecordingFormDesigner formDesigner{journal};
    RecordingMenuDesigner menuDesigner{journal};
    RecordingInspector inspector{journal};
    RecordingOutput output{journal};
    RecordingFrame frame{journal};
    ScriptedDialogs dialogs;
    std::string projectPath;
};
