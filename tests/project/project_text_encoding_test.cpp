// A project stored with texts of the handheld's 8-bit character set opens into UTF-8 and saves
// back byte for byte.
#include <gtest/gtest.h>

#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "kovra/support/cp1252.h"
#include "studio_fixture.h"

namespace {

using TextEncoding = StudioTest;

TEST_F(TextEncoding, EveryPrintableByteInTitleAndStringSurvivesOpenAndSave) {
    std::string every;
    for (int b = 0x20; b <= 0xFF; ++b) every += static_cast<char>(b);
    // First a file exactly as the model writes it, then the two texts put in by another tool.
    const std::string path = OpenCanonicalProject();
    ASSERT_EQ(studio->ProjectClose(false), kCloseDiscarded);
    PalmProject stored = ReadRecord(path);
    stored.forms.at(0).text = every;
    stored.strings.at(0).text = every;
    WriteRecord(path, stored);
    const std::string bytes = ReadText(path);

    ASSERT_TRUE(studio->OpenProject(path));
    EXPECT_FALSE(studio->IsProjectModified());
    project& opened = *studio->GetCurrentProject();
    const std::string title = opened.FormsFolder()->Children().at(0)->GetProp(PALM::kPropTitle).GetString();
    EXPECT_TRUE(IsValidUtf8(title));
    EXPECT_EQ(title, ToUtf8FromCp1252(every));
    EXPECT_NE(title.find("\u20AC\u0081\u201A"), std::string::npos);  // 0x80, 0x81, 0x82
    EXPECT_TRUE(IsValidUtf8(opened.StringsFolder()->Children().at(0)->GetProp(ui::kPropText).GetString()));

    ASSERT_TRUE(studio->ProjectSave());
    EXPECT_EQ(ReadText(path), bytes);
    EXPECT_FALSE(studio->IsProjectModified());
}

}  // namespace
