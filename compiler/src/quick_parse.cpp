#include "quick_parse.h"

#include "parser.h"

namespace qc {

void quickParse(std::string_view text, QuickParseInfo& info)
{
    // The unit is this call's own: its names are moved into the entries, not copied.
    Unit unit = parse(text, ParseMode::Tolerant).unit;
    auto add = [&](std::string scope, std::string name, int kind, int line) {
        info.entries.push_back(QuickParseEntry{std::move(scope), std::move(name), kind, line});
    };
    for (auto& inc : unit.includes)
        add("", std::move(inc.name), kQpInclude, inc.line);
    for (auto& s : unit.structs) {
        add(s.name, s.name, kQpStruct, s.line);
        QuickParseStruct record{std::move(s.name), {}};
        record.methods.reserve(s.methods.size());
        for (auto& m : s.methods)
            record.methods.push_back(std::move(m.name));
        info.structs.push_back(std::move(record));
    }
    for (auto& e : unit.enums) {
        if (!e.name.empty()) {
            add("", std::move(e.name), kQpEnum, e.line);
            continue;
        }
        for (auto& c : e.constants)
            add("", std::move(c.name), kQpEnum, c.line);
    }
    for (auto& d : unit.defines)
        add("", std::move(d.name), kQpEnum, d.line);
    for (auto& g : unit.globals)
        add("", std::move(g.name), kQpVariable, g.line);
    // Prototypes are left out: the function list shows places to go to, and a prototype's
    // definition is listed where it has its body.
    for (auto& f : unit.functions) {
        if (!f.hasBody)
            continue;
        const int kind = f.handler ? kQpHandler : f.owner.empty() ? kQpFunction : kQpMember;
        add(std::move(f.owner), std::move(f.name), kind, f.line);
    }
}

}  // namespace qc
