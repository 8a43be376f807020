/*
 * Sets up the application's settings and events, and checks proposed values for them. Validate
 * turns a proposed value into text, applies the database name and creator id rules to it, and
 * hands whatever they do not refuse to the base class. Refresh supplies the language file choices,
 * which the constructor leaves unfilled.
 */
#include "kovra/model/nodes/app_res.h"

#include <algorithm>
#include <cctype>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/palm/choice_lists.h"
#include "kovra/model/record/record_io.h"

namespace ui {

AppRes::AppRes() {
    SetId(NewFileId());
    AddProp(kPropName, prop(""), 0);
    AddProp(kPropAppName, prop(""), 0);
    AddProp(kPropDbName, prop(""), 0);
    AddProp(kPropFile, prop(""), 0);
    AddProp(kPropCreatorId, prop(""), 0);
    AddProp(kPropVersion, prop(""), 0);
    AddProp(kPropStandalone, prop(false), 0);
    AddProp(kPropSource, prop("Project.qc"), kAttrHidden);
    AddProp(kPropLocked, prop(false), 0);
    AddProp(kPropHidden, prop(false), 0);
    // Starts at 0, which stands for no language file. The choices depend on the project's current
    // items, so they wait for Refresh.
    AddProp(kPropLanguageFile, prop(0), kAttrDropDown);
    AddProp(kPropDebug, prop(false), 0);

    Categories().push_back({"Attributes", {kPropName, kPropAppName, kPropDbName, kPropFile, kPropCreatorId,
                                           kPropVersion, kPropSource, kPropLanguageFile}});
    Categories().push_back({"Runtime", {kPropStandalone, kPropLocked, kPropHidden, kPropDebug}});

    SetSourceTypeName("UIApp");
    Events().push_back({"onstart", 40030});
    Events().push_back({"onstop", 40031});
    SetImageIndex(kImage);
}

int AppRes::Refresh() {
    RebuildLanguageFileChoices(*this, kPropLanguageFile);
    return 1;
}

namespace {

// The proposed value as the text the inspector would store.
std::string AsText(const Variant& value) {
    // The first accessor to return a non-null pointer decides the form of the text. A value of
    // none of the four kinds becomes empty text, which is refused as a database name but passes
    // the creator id checks.
    if (const std::string* text = value.Text()) return *text;
    if (const int* number = value.Int()) return std::to_string(*number);
    if (const bool* flag = value.Bool()) return *flag ? "True" : "False";
    if (const double* real = value.Real()) return std::to_string(*real);
    return {};
}

}  // namespace

// Counts the bytes that do not have the form 10xxxxxx, since those only continue a UTF-8
// character. For "é", stored as C3 A9, C3 is counted and A9 skipped, giving one character. The
// message may be null and is left untouched on success.
bool AppRes::CheckDbName(const std::string& utf8, std::string* message) {
    // Characters, not UTF-8 bytes: each one becomes a single byte in the handheld's set.
    const auto characters = std::count_if(utf8.begin(), utf8.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    if (characters == 0) {
        if (message) *message = "The database name must not be empty";
        return false;
    }
    // A name of 31 characters passes and one of 32 is refused.
    if (static_cast<std::size_t>(characters) > kMaxDbNameBytes) {
        if (message)
            *message = "The database name \"" + utf8 + "\" is longer than " + std::to_string(kMaxDbNameBytes) +
                       " characters";
        return false;
    }
    return true;
}

// The message is cleared first, so text from an earlier refusal cannot linger when this value is
// accepted.
bool AppRes::Validate(int id, Variant value, std::string* message) {
    if (message) message->clear();
    if (id == kPropDbName && !CheckDbName(AsText(value), message)) return false;
    if (id == kPropCreatorId) {
        const std::string text = AsText(value);
        // Empty text passes this test and the loop below, so a creator id may be left blank.
        if (text.size() > 4) {
            if (message) *message = "creatorid's length should be less or equal than 4 characters";
            return false;
        }
        // Through unsigned char: a byte above 127 must not reach isprint as a negative value.
        for (const char c : text) {
            if (!std::isprint(static_cast<unsigned char>(c))) {
                if (message) *message = "creatorid character's must be viewable";
                return false;
            }
        }
    }
    // The base check also runs for the two properties tested above, so its rules apply on top of
    // theirs. The value can be moved because nothing reads it afterwards.
    return Defined::Validate(id, std::move(value), message);
}

void AppRes::FromRecord(const PalmProject& record) { record::ReadRecord(*this, record); }
void AppRes::ToRecord(PalmProject& record) const { record::WriteRecord(*this, record); }

}  // namespace ui
