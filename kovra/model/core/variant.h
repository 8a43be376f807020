#pragma once
// A proposed property value as the inspector hands it to `ui::Defined::Validate`: empty, a text,
// an integer, a real or a boolean.
#include <string>
#include <utility>
#include <variant>

namespace ui {

class Variant {
public:
    using Value = std::variant<std::monostate, std::string, int, double, bool>;

    Variant() = default;
    Variant(std::string text) : value_(std::move(text)) {}
    Variant(const char* text) : value_(std::string(text ? text : "")) {}
    Variant(int value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(bool value) : value_(value) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsInt() const { return std::holds_alternative<int>(value_); }
    bool IsReal() const { return std::holds_alternative<double>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }

    // Null when the value is of another kind.
    const std::string* Text() const { return std::get_if<std::string>(&value_); }
    const int* Int() const { return std::get_if<int>(&value_); }
    const double* Real() const { return std::get_if<double>(&value_); }
    const bool* Bool() const { return std::get_if<bool>(&value_); }

    const Value& Get() const { return value_; }
    void Clear() { value_ = std::monostate{}; }

private:
    Value value_;
};

}  // namespace ui
