/*
 * Composes a symbol's full name once, at construction, maps its kind to an image, and searches a
 * file's direct children for a symbol.
 */
#include "kovra/model/core/symbol.h"

namespace ui {

Symbol::Symbol(std::string qualifier, std::string name, int kind, int line, std::string file)
    : qualifier_(std::move(qualifier)), name_(std::move(name)), kind_(kind), line_(line), file_(std::move(file)) {
    // Uses the members because the parameters are already moved from: "Form" and "Load" give
    // "Form.Load" for kind 2, "Load" for kind 0.
    fullName_ = (kind_ == 1 || kind_ == 2) ? qualifier_ + "." + name_ : name_;
}

int Symbol::ImageIndex() const {
    static constexpr int kImages[] = {29, 30, 31, 33, 34, 38, 39};
    // Kind 3 gives 33; kinds -1 and 7 give 0.
    return (kind_ >= 0 && kind_ < 7) ? kImages[kind_] : 0;
}

const Symbol* FindSymbol(const Defined& file, const std::string& qualifier, const std::string& name, int kind) {
    for (const auto& child : file.Children()) {
        const auto* found = dynamic_cast<const Symbol*>(child.get());
        // With duplicates, the first child wins.
        if (found && found->Kind() == kind && found->SymbolName() == name && found->Qualifier() == qualifier) return found;
    }
    return nullptr;
}

}  // namespace ui
