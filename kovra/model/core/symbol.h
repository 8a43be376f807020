#pragma once
// A function, handler or structure found in a source file.
#include <string>

#include "kovra/model/core/interfaces.h"

namespace ui {

// The kind of a symbol that is an object's event handler.
constexpr int kSymbolEventHandler = 2;

class Symbol : public Programmable, public Interactable {
public:
    Symbol() = default;
    Symbol(std::string qualifier, std::string name, int kind, int line, std::string file);

    // The full name: "qualifier.name" for kinds 1 and 2, else the name.
    std::string Name() const override { return fullName_; }
    int ImageIndex() const override;

    const std::string& Qualifier() const { return qualifier_; }
    const std::string& SymbolName() const { return name_; }
    const std::string& FullName() const { return fullName_; }
    int Kind() const { return kind_; }
    int Line() const { return line_; }
    const std::string& File() const { return file_; }
    // 1 when the symbol stands for an event handler that exists in the source.
    int HandlerFlag() const { return handlerFlag_; }
    void SetHandlerFlag(int flag) { handlerFlag_ = flag; }
    // For an event: the id of the object whose event it is.
    int OwnerId() const { return reserved_; }
    void SetOwnerId(int id) { reserved_ = id; }

private:
    std::string qualifier_;
    std::string name_;
    int kind_ = 0;
    int line_ = 0;
    std::string file_;
    int handlerFlag_ = 0;
    int reserved_ = 0;
    std::string fullName_;
};

// The symbol among the file's children with that qualifier, name and kind (exactly); null when none.
const Symbol* FindSymbol(const Defined& file, const std::string& qualifier, const std::string& name, int kind);

}  // namespace ui
