// The quick parse of a project's source file through the open editors.
#include "editor_fixture.h"
#include "kovra/model/core/symbol.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/project/services/ide_services.h"
#include "sample_project.h"

namespace {

std::vector<std::string> SymbolNames(ui::Defined& node) {
    std::vector<std::string> names;
    for (const auto& child : node.Children()) names.push_back(dynamic_cast<ui::Symbol&>(*child).FullName());
    return names;
}

}  // namespace

TEST_F(EditorTest, AClosedFileIsParsedOnceAndAnOpenOneFromItsUnsavedText) {
    const auto projectPath = tmp.Path() / "p" / "sample.qen";
    std::filesystem::create_directories(projectPath.parent_path());
    WriteRecord(projectPath, SampleRecord());
    const std::string source = Write("p/sample.qc", "int b() { return 1; }\nint a() { return 2; }\nlibrary \"lib\";\n");
    Write("p/mainForm.qc", "");
    Write("p/gadget.qc", "");
    ASSERT_TRUE(studio->OpenProject(projectPath.string()));
    ui::Defined* node = ide::SourceView::FindByName("sample.qc");
    ASSERT_NE(node, nullptr);
    const int id = node->Id();

    documents->QuickParseFile(id);
    node = studio->GetPtr(id);
    ASSERT_NE(node, nullptr);
    const std::vector<std::string> first = SymbolNames(*node);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1], "a");
    EXPECT_EQ(first[2], "b");
    EXPECT_FALSE(node->GetProp(ui::kPropDirty).GetBool());

    // Unchanged in the model's eyes: a closed file is not parsed again.
    Write("p/sample.qc", "int z() { return 0; }\n");
    documents->TagFile(id);
    EXPECT_EQ(SymbolNames(*studio->GetPtr(id)), first);

    // Open, its editor's unsaved text is what counts.
    ASSERT_TRUE(documents->Open(source));
    Active().DocumentEnd();
    Active().AddTextRaw("int c() { return 3; }\n", -1);
    documents->QuickParseFile(id);
    EXPECT_EQ(SymbolNames(*studio->GetPtr(id)), (std::vector<std::string>{"c", "z"}));

    // An id that is no file node changes nothing.
    documents->QuickParseFile(1000);
    documents->QuickParseFile(999999);
}
