#include "kovra/model/checks/restriction.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <regex>
#include <string_view>
#include <vector>

#include "kovra/support/cp1252.h"
#include "kovra/support/log_file.h"

namespace {

// The bounds of a length rule such as ".{3,20}", ".{8}" or ".{3,}".
struct LengthRule {
    std::optional<long long> min;
    std::optional<long long> max;
};

bool IsLengthRule(const std::string& pattern) {
    return pattern.size() >= 3 && pattern[0] == '.' && pattern[1] == '{';
}

// Nothing when the rule holds a character that is no token of the rule language (a malformed rule).
std::optional<LengthRule> ParseLengthRule(const std::string& pattern) {
    std::vector<long long> numbers;
    bool commaAfterFirst = false;
    std::size_t i = 0;
    while (i < pattern.size() && numbers.size() < 2) {
        const auto c = static_cast<unsigned char>(pattern[i]);
        // Blanks, tabs, vertical tabs and carriage returns are skipped; a line feed is no part
        // of a rule.
        if (c == ' ' || c == '\t' || c == '\v' || c == '\r' || c == '{' || c == '}' || c == '.') {
            ++i;
        } else if (c == ',') {
            if (numbers.size() == 1) commaAfterFirst = true;
            ++i;
        } else if (std::isdigit(c)) {
            // Any bound beyond this is as good as no bound for a text's length; the cap keeps
            // the next digit's multiplication far from overflowing.
            constexpr long long kBoundCap = 1'000'000'000'000LL;
            long long value = 0;
            for (; i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i])); ++i)
                value = std::min<long long>(value * 10 + (pattern[i] - '0'), kBoundCap);
            numbers.push_back(value);
        } else {
            return std::nullopt;
        }
    }
    LengthRule rule;
    if (numbers.size() == 2) {
        rule.min = numbers[0];
        rule.max = numbers[1];
    } else if (numbers.size() == 1) {
        // ".{n,}" bounds from below, ".{n}" and ".{,n}" from above.
        (commaAfterFirst ? rule.min : rule.max) = numbers[0];
    } else {
        rule.max = 1;
    }
    return rule;
}

// The regular-expression engine recurses once per character of the value, so a long value
// would exhaust the stack; such values are refused instead.
constexpr std::size_t kMaxRegexValue = 4096;

// The characters a Palm application's file name may hold before its extension.
bool IsPrcNameChar(unsigned char c) {
    static constexpr std::string_view kSigns = "_ -^$%@#'`~!(){}+,;=[]";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kSigns.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

bool CheckRestriction(const std::string& value, const std::string& pattern) {
    if (pattern.empty()) return true;
    if (IsLengthRule(pattern)) {
        const std::optional<LengthRule> rule = ParseLengthRule(pattern);
        if (!rule) {
            // A rule that holds no usable bound says nothing about the value: it passes, as a
            // reading of the rule that stops at the first character it cannot take accepts at
            // once. Refusing would lock the property, since no value could ever pass.
            GetLog().Write("Malformed length rule %s accepts every value", pattern.c_str());
            return true;
        }
        const auto n = static_cast<long long>(value.size());
        return (!rule->min || n >= *rule->min) && (!rule->max || n <= *rule->max);
    }
    if (value.size() > kMaxRegexValue) {
        GetLog().Write("Value of %zu characters too long for restriction pattern %s", value.size(), pattern.c_str());
        return false;
    }
    try {
        return std::regex_match(value, std::regex(pattern, std::regex::ECMAScript));
    } catch (const std::regex_error&) {
        GetLog().Write("Restriction pattern does not compile: %s", pattern.c_str());
        return false;
    }
}

bool ValidateIdentifierName(const std::string* value, std::string* message) {
    if (!value) return false;
    if (value->size() >= 32) {
        if (message) *message = "the name has to be less than 32 characters.";
        return false;
    }
    if (!CheckRestriction(*value, "[a-zA-Z_][a-zA-Z_0-9]*")) {
        if (message)
            *message =
                "name may only contain letters, numbers, and the underscore character (_), and the name must not "
                "begin with a number. ";
        return false;
    }
    return true;
}

bool ValidatePrcFileName(const std::string* value, std::string* message) {
    if (!value) return false;
    // The rule "[a-zA-Z_0-9 \-\^\$%@#'`~!\(\)\{\}\+,;=\[\]]+\.[Pp][Rr][Cc]" checked character by
    // character: file names have no length limit, which the regular-expression engine cannot
    // take. No dot may come before the extension, since the name's characters hold none.
    const std::string& name = *value;
    constexpr std::string_view kLower = ".prc", kUpper = ".PRC";
    const std::size_t stem = name.size() > kLower.size() ? name.size() - kLower.size() : 0;
    bool valid = stem > 0;
    for (std::size_t i = 0; valid && i < kLower.size(); ++i)
        valid = name[stem + i] == kLower[i] || name[stem + i] == kUpper[i];
    for (std::size_t i = 0; valid && i < stem; ++i) valid = IsPrcNameChar(static_cast<unsigned char>(name[i]));
    if (!valid) {
        if (message) *message = "Allow a valid file name with the file extension [prc] Ex: MyApp.prc";
        return false;
    }
    return true;
}

bool ValidateHandheldText(const std::string& value, std::string* message) {
    const auto refused = FirstCharNotInCp1252(value);
    if (!refused) return true;
    if (message) {
        // A byte that breaks the text's encoding is named by its value; a character as itself.
        const bool broken = refused->size() == 1 && static_cast<unsigned char>((*refused)[0]) >= 0x80;
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>((*refused)[0]));
        *message = broken ? std::string("The text is not valid UTF-8 (byte ") + code + ")."
                          : "The handheld cannot show the character \"" + *refused +
                                "\": only the characters of its Western European set (Windows-1252) may be used.";
    }
    return false;
}
