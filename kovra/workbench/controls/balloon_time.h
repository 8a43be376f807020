// How long a balloon that reports refused input stays up: long enough to read its text.
#pragma once

#include <string>

namespace controls {

// 2500 ms; a text of 16 characters or more gets 2500 ms per whole 15 characters.
int GetBalloonDisplayTime(const std::string& text);

}  // namespace controls
