/*
 * Replaces wx's assertion handler with one that formats the failure as a single line, writes it
 * out and returns, so the program carries on.
 */
#include "kovra/workbench/app/assert_logging.h"

#include <cstdio>

#include <wx/debug.h>
#include <wx/string.h>

#include "kovra/support/log_file.h"

namespace workbench {
namespace {

void LogAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message) {
    const std::string text =
        AssertionLine(file.utf8_string(), line, function.utf8_string(), condition.utf8_string(), message.utf8_string());
    // The text goes in as an argument, not as the format, because a condition such as "n % size"
    // contains a percent sign.
    GetLog().Write("%s", text.c_str());
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

void LogAssertionsInsteadOfAsking() { wxSetAssertHandler(LogAssertion); }

std::string AssertionLine(const std::string& file, int line, const std::string& function, const std::string& condition,
                          const std::string& message) {
    std::string text = "Assertion failed: " + file + "(" + std::to_string(line) + ") in " + function + ": " + condition;
    if (!message.empty()) text += ": " + message;
    return text;
}

}  // namespace workbench
