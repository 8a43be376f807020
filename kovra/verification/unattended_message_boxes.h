// In an unattended run (the suite started with its result as the exit code) nobody clicks a
// message box: each one is answered at once and fails the running test with its text, instead
// of leaving the run waiting for ever.
#pragma once

#include <string>
#include <vector>

#include <cppunit/TestListener.h>
#include <wx/modalhook.h>

namespace CppUnit {
class TestResult;
}

namespace verification {

class UnattendedMessageBoxes : public wxModalDialogHook, public CppUnit::TestListener {
public:
    // Watches the message boxes until destroyed, failing the tests of result.
    explicit UnattendedMessageBoxes(CppUnit::TestResult& result);
    ~UnattendedMessageBoxes() override;
    UnattendedMessageBoxes(const UnattendedMessageBoxes&) = delete;
    UnattendedMessageBoxes& operator=(const UnattendedMessageBoxes&) = delete;

    // wxModalDialogHook: a message box is not shown; other dialogs are.
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

    // CppUnit::TestListener: the test during which boxes came fails with their texts.
    void endTest(CppUnit::Test* test) override;

private:
    CppUnit::TestResult& result_;
    std::vector<std::string> texts_;
};

}  // namespace verification
