/*
 * Builds a script that looks a function up on the page, calls it and tags the result, then strips
 * the tag again on this side.
 */
#include "kovra/workbench/dialogs/wizard/script_bridge.h"

#include "kovra/workbench/dialogs/wizard/script_literal.h"
#include "kovra/workbench/dialogs/wizard/web_page_view.h"

namespace workbench {

std::string ScriptBridge::CallScript(const std::string& function, const std::vector<std::string>& arguments) {
    // The name is a literal too: the function is looked up on the page's global object.
    const std::string name = ScriptStringLiteral(function);
    std::string args;
    for (const std::string& argument : arguments) {
        if (!args.empty()) args += ", ";
        args += ScriptStringLiteral(argument);
    }
    // The leading "v" keeps results apart from the "-" for none: a function returning "" yields
    // "v" and Call gives an empty string, while one returning "-" yields "v-" and Call gives "-".
    return "(function() { var f = window[" + name + "]; if (typeof f !== 'function') return '-'; var r = f(" + args +
           "); if (r === undefined || r === null) return '-'; return 'v' + String(r); })()";
}

std::optional<std::string> ScriptBridge::Call(const std::string& function, const std::vector<std::string>& arguments) const {
    if (!view_) return std::nullopt;
    std::string text;
    if (!view_->RunScript(CallScript(function, arguments), &text)) return std::nullopt;
    if (text.empty() || text[0] != 'v') return std::nullopt;
    return text.substr(1);
}

}  // namespace workbench
