// The documents folder as the desktop names it.
#include <gtest/gtest.h>

#include <filesystem>

#include "kovra/support/documents_folder.h"
#include "scratch_folder.h"

namespace {

// A usable XDG_DOCUMENTS_DIR line decides first, and the folder it names need not exist. Without
// one, Documents below home is taken if it exists, otherwise home itself. A line set to "$HOME/"
// counts as usable, so home wins there even though Documents exists.
TEST(DocumentsFolder, UserDirsFileThenDocumentsThenHome) {
    const struct {
        const char* what;
        const char* dirs;  // the user-dirs.dirs text; null for no file
        bool documentsExists;
        const char* expected;  // below home; "/..." for an absolute folder
    } cases[] = {
        {"named below home", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", true,
         "Dokumente"},
        {"absolute", "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", false, "/srv/docs"},
        {"escaped quote and blank", "  XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", false, "My \"Docs\""},
        {"the last line wins", "XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", false, "b"},
        {"relative value ignored", "XDG_DOCUMENTS_DIR=\"docs\"\n", true, "Documents"},
        {"unquoted value ignored", "XDG_DOCUMENTS_DIR=$HOME/docs\n", true, "Documents"},
        {"commented out", "#XDG_DOCUMENTS_DIR=\"$HOME/docs\"\n", false, ""},
        {"no file, Documents exists", nullptr, true, "Documents"},
        {"no file, no Documents", nullptr, false, ""},
        {"home itself", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made inside the loop, so that a Documents folder or dirs file from one row can't decide
        // the next.
        ScratchFolder home;
        ScratchFolder config;
        if (c.dirs) ScratchFolder::Write(config / "user-dirs.dirs", c.dirs);
        if (c.documentsExists) std::filesystem::create_directory(home / "Documents");
        // Absolute text is taken as it stands, text such as "b" becomes home/b, and empty text
        // means home itself.
        const std::string expected =
            c.expected[0] == '/' ? c.expected : (*c.expected ? home / c.expected : home.Path());
        EXPECT_EQ(DocumentsFolderOf(home.Path(), config.Path()), expected);
    }
}

TEST(DocumentsFolder, WithoutAConfigurationFolderTheHomesDotConfigIsRead) {
    ScratchFolder home;
    std::filesystem::create_directories(home / ".config");
    ScratchFolder::Write(home / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    // An empty and a relative configuration folder are both passed over in favour of .config below
    // home.
    for (const char* config : {"", "relative/config"}) EXPECT_EQ(DocumentsFolderOf(home.Path(), config), home / "Papers");
}

}  // namespace
