#pragma once
// Restriction patterns: the rule language of typed-in values, and the two fixed rules of the
// model (identifiers and application file names).
#include <string>

// Empty pattern: every value. ".{min,max}", ".{max}", ".{min,}": a length rule in bytes. Anything
// else: a regular expression the whole value must match. A malformed length rule (".{2,x}")
// accepts every value; a pattern that does not compile refuses every value. Both are logged.
bool CheckRestriction(const std::string& value, const std::string& pattern);

// `value` is null when the proposed value is no text; then it is refused without a message.
bool ValidateIdentifierName(const std::string* value, std::string* message);
bool ValidatePrcFileName(const std::string* value, std::string* message);

// A text the handheld can show: every character lies in its 8-bit character set. The message
// names the first character that does not.
bool ValidateHandheldText(const std::string& value, std::string* message);
