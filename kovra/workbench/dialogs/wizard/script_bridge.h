// Calls the global script functions of the page shown in a web view: "setInputs",
// "checkInputs" and "getInputs" of a wizard page. The arguments travel as escaped string
// literals; a missing function, a script error or a result of undefined or null give no value.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace workbench {

class WebPageView;

class ScriptBridge {
public:
    explicit ScriptBridge(WebPageView* view = nullptr) : view_(view) {}
    void SetView(WebPageView* view) { view_ = view; }

    // The function's result as text, or none when the call failed or gave no value.
    std::optional<std::string> Call(const std::string& function, const std::vector<std::string>& arguments = {}) const;

    // The script that calls function with arguments and yields "v" and the result as text, or
    // "-" when there is no such function or no value.
    static std::string CallScript(const std::string& function, const std::vector<std::string>& arguments);

private:
    WebPageView* view_;
};

}  // namespace workbench
