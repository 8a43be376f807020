/*
 * Answers message boxes in place of a person and charges them to the test that was running. Enter
 * returns wxID_NONE to let other dialogs show; another value becomes the result of ShowModal with
 * nothing shown. The texts wait in texts_ until endTest reports them.
 */
#include "kovra/verification/unattended_message_boxes.h"

#include <iostream>

#include <cppunit/Exception.h>
#include <cppunit/Message.h>
#include <cppunit/TestResult.h>
#include <wx/msgdlg.h>

namespace verification {

UnattendedMessageBoxes::UnattendedMessageBoxes(CppUnit::TestResult& result) : result_(result) {
    Register();
    result_.addListener(this);
}

UnattendedMessageBoxes::~UnattendedMessageBoxes() {
    result_.removeListener(this);
    Unregister();
}

int UnattendedMessageBoxes::Enter(wxDialog* dialog) {
    const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
    if (box == nullptr) return wxID_NONE;
    std::string text = box->GetMessage().utf8_string();
    if (!box->GetExtendedMessage().empty()) text += "\n" + box->GetExtendedMessage().utf8_string();
    std::cout << "A message box came up in an unattended run: " << text << std::endl;
    texts_.push_back(std::move(text));
    // Cancel where the box has it, else its one answer: nothing goes on as if a person agreed.
    return box->GetMessageDialogStyle() & (wxCANCEL | wxYES_NO) ? wxID_CANCEL : wxID_OK;
}

void UnattendedMessageBoxes::Exit(wxDialog*) {}

void UnattendedMessageBoxes::endTest(CppUnit::Test* test) {
    // Two boxes in one test give two failures. The list is emptied afterwards, or the next test
    // would fail for them too.
    for (const std::string& text : texts_)
        result_.addFailure(test, new CppUnit::Exception(CppUnit::Message("a message box came up", text)));
    texts_.clear();
}

}  // namespace verification
