// The object clipboard against the X server's clipboard.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "kovra/project/gui/object_clipboard.h"

TEST(ObjectClipboardTest, TextSetIsReadBackUnchanged) {
    CObjectClipboard::Init(nullptr);
    // The second text mixes both line endings and a tab, so a clipboard that converts newlines
    // fails the comparison. In the third, the literal is split after \x9F because a hex escape
    // would otherwise take in the following "e".
    const std::string texts[] = {
        "<Defined type=\"class PALM::Button\"><prop id=\"0\">button1004</prop></Defined>",
        "line one\nline two\r\n\ttabbed",
        "Gr\xC3\xBC\xC3\x9F" "e \xE2\x9C\x93 \xE2\x80\x94 Palm \xC2\x9D",  // UTF-8 beyond ASCII
    };
    for (const std::string& text : texts) {
        CObjectClipboard::SetText(text);
        EXPECT_FALSE(CObjectClipboard::IsEmpty());
        EXPECT_EQ(CObjectClipboard::GetText(), text);
    }
}

TEST(ObjectClipboardTest, TextOfAnotherWriterIsOffered) {
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, so the test must not delete it.
    wxTheClipboard->SetData(new wxTextDataObject("from elsewhere"));
    wxTheClipboard->Close();
    CObjectClipboard::Init(nullptr);
    EXPECT_FALSE(CObjectClipboard::IsEmpty());
    EXPECT_EQ(CObjectClipboard::GetText(), "from elsewhere");
}

TEST(ObjectClipboardTest, AnEmptyClipboardOffersNoText) {
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
    EXPECT_TRUE(CObjectClipboard::IsEmpty());
    EXPECT_EQ(CObjectClipboard::GetText(), "");
}

TEST(ObjectClipboardTest, EmptyTextReadsBackEmpty) {
    // Text is set first, so an empty SetText that did nothing would read back as "something".
    CObjectClipboard::SetText("something");
    CObjectClipboard::SetText("");
    EXPECT_EQ(CObjectClipboard::GetText(), "");
}

TEST(ObjectClipboardTest, TextThatIsNoUtf8NeverEmptiesTheClipboard) {
    // Bytes of the handheld's character set, as projects stored by another tool hold them.
    const struct {
        std::string given;
        // Expected as UTF-8: byte 0x80 becomes U+20AC, as in Windows-1252, while 0x9D, unassigned
        // there, keeps its number as U+009D.
        std::string read;
    } cases[] = {
        {"Caf\xE9", "Caf\u00E9"},
        {"<prop id=\"1\">\x80 \x9D \xFF</prop>", "<prop id=\"1\">\u20AC \u009D \u00FF</prop>"},
    };
    for (const auto& c : cases) {
        // Known earlier text tells two failures apart: a cleared clipboard fails IsEmpty, a
        // rejected write reads back "held before".
        CObjectClipboard::SetText("held before");
        CObjectClipboard::SetText(c.given);
        EXPECT_FALSE(CObjectClipboard::IsEmpty());
        EXPECT_EQ(CObjectClipboard::GetText(), c.read);
    }
}
