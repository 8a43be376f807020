// Sources from someone else's project: a FIFO, a device, a file that fails to read or a huge one
// where a source should be is refused at once, and the program goes on.
#include "editor_fixture.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/project/services/ide_services.h"
#include "sample_project.h"
#include "tests/support/hostile_files.h"

TEST_F(EditorTest, HostileSourcesAreRefusedWhetherOpenedOrParsed) {
    const auto projectPath = tmp.Path() / "p" / "sample.qen";
    std::filesystem::create_directories(projectPath.parent_path());
    WriteRecord(projectPath, SampleRecord());
    Write("p/mainForm.qc", "");
    Write("p/gadget.qc", "");
    for (const HostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.name);
        const auto source = tmp.Path() / "p" / "sample.qc";
        std::filesystem::remove(source);
        ASSERT_TRUE(hostile.plant(source.string()));
        ASSERT_TRUE(studio->OpenProject(projectPath.string()));

        ui.status.clear();
        EXPECT_FALSE(documents->Open(source.string()));
        EXPECT_EQ(book->GetPageCount(), 0u);
        ASSERT_EQ(ui.status.size(), 1u);
        EXPECT_NE(ui.status[0].find(source.string()), std::string::npos) << ui.status[0];

        ui::Defined* node = ide::SourceView::FindByName("sample.qc");
        ASSERT_NE(node, nullptr);
        const int id = node->Id();
        documents->QuickParseFile(id);
        EXPECT_TRUE(studio->GetPtr(id)->Children().empty());
        studio->ProjectClose(false);
    }
}
