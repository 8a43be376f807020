#pragma once
// The application node: root of a project's resource tree, holding the application's settings
// (names, creator id, version, output file, runtime switches, language file) and its events.
#include <string>

#include "kovra/model/core/interfaces.h"
#include "kovra/model/core/variant.h"

struct PalmProject;

namespace ui {

class AppRes : public Interactable, public Programmable {
public:
    static constexpr int kTypeCode = 15;
    static constexpr int kImage = 22;

    // Property ids of the application settings.
    static constexpr int kPropVersion = 6;
    static constexpr int kPropCreatorId = 7;
    static constexpr int kPropDbName = 21;
    static constexpr int kPropLocked = 73;
    static constexpr int kPropHidden = 74;
    static constexpr int kPropAppName = 202;
    static constexpr int kPropStandalone = 208;
    static constexpr int kPropSource = 209;
    static constexpr int kPropLanguageFile = 214;  // object id of a language file node, 0 for none
    static constexpr int kPropDebug = 215;

    AppRes();

    // Rebuilds the language-file choices from the current project; returns 1.
    int Refresh() override;
    // The creator id must be at most 4 printable characters and the database name a valid
    // one (below); the rest as every object.
    bool Validate(int id, Variant value, std::string* message) override;

    // The handheld names a database with at most 31 characters of its own 8-bit set, each one
    // byte, and launches the application by that name: an empty or longer name is refused
    // (with a message saying why), never cut or replaced.
    static constexpr std::size_t kMaxDbNameBytes = 31;
    static bool CheckDbName(const std::string& utf8, std::string* message);

    void FromRecord(const PalmProject& record);
    void ToRecord(PalmProject& record) const;
};

}  // namespace ui
