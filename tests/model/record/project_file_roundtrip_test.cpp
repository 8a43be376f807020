// A whole project through a project file: model -> record -> file -> record -> model.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <qencompiler/compiler.h>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/project_root/project.h"
#include "record_test_support.h"

namespace {

// A folder of its own for one test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kovra-record-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string. If it fails, the path
        // stays empty and the destructor removes nothing.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        // The error code overload reports a failed removal without throwing, as an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, or while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

class ProjectFileRoundTripTest : public recordtest::RecordTest {};

TEST_F(ProjectFileRoundTripTest, EverythingSurvivesAProjectFile) {
    ScratchFolder folder;
    const std::string path = folder.File("rich.qen");

    project original;
    host.current = &original;
    recordtest::FillRichProject(original);
    PalmProject written;
    original.ToPalmProject(written);
    const std::string originalText = recordtest::ModelText(original);

    QenCompiler compiler;
    ASSERT_TRUE(compiler.WriteProject(path.c_str(), written));
    PalmProject read;
    ErrorInfo error;
    ASSERT_TRUE(compiler.ReadProject(path.c_str(), read, error)) << error.message;
    // Checked before any model is rebuilt, so a failure here points to the file step and a later
    // one to the model.
    EXPECT_EQ(read, written);

    // The original project is still alive, so the pool is emptied to let the reopened one take the
    // same ids.
    ui::ResetIds();
    project reopened;
    host.current = &reopened;
    reopened.FromPalmProject(read);
    PalmProject rewritten;
    reopened.ToPalmProject(rewritten);
    EXPECT_EQ(rewritten, written);
    EXPECT_EQ(recordtest::ModelText(reopened), originalText);
}

}  // namespace
