#include "quick_parse.h"

#include "parser.h"

namespace qc {

void quickParse(std::string_view text, QuickParseInfo& info)
{
    const Unit unit = parse(text, ParseMode::Tolerant).unit;
    auto add = [&](std::string scope, std::string name, int kind, int line) {
        info.entries.push_back(QuickParseEntry{std::move(scope), std::move(name), kind, line});
    };
    for (const auto& inc : unit.includes)
        add("", inc.name, kQpInclude, inc.line);
    for (const auto& s : unit.structs) {
        add(s.name, s.name, kQpStruct, s.line);
        QuickParseStruct record{s.name, {}};
        for (const auto& m : s.methods)
            record.methods.push_back(m.name);
        info.structs.push_back(std::move(record));
    }
    for (const auto& e : unit.enums) {
        if (!e.name.empty()) {
            add("", e.name, kQpEnum, e.line);
            continue;
        }
        for (const auto& c : e.constants)
            add("", c.name, kQpEnum, c.line);
    }
    for (const auto& d : unit.defines)
        add("", d.name, kQpEnum, d.line);
    for (const auto& g : unit.globals)
        add("", g.name, kQpVariable, g.line);
    // Prototypes are left out: the function list shows places to go to, and a prototype's
    // definition is listed where it has its body.
    for (const auto& f : unit.functions) {
        if (!f.hasBody)
            continue;
        const int kind = f.handler ? kQpHandler : f.owner.empty() ? kQpFunction : kQpMember;
        add(f.owner, f.name, kind, f.line);
    }
}

}  // namespace qc
