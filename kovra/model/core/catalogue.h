#pragma once
// The property catalogue: the display name and description of every property id.
#include <memory>
#include <string>

namespace ui {

// Fills name and description of the property id and returns true; leaves both alone and
// returns false for an id the catalogue lacks.
bool PropertyNameLookup(int id, std::string& name, std::shared_ptr<const std::string>& description);

}  // namespace ui
