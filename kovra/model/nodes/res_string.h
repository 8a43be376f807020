#pragma once
// A string resource. Its Text is held escaped (quote, tab, backslash and line breaks as
// backslash sequences), so that the one-line inspector row and the source symbols can show it.
#include "kovra/model/core/interfaces.h"

struct StringRecord;

namespace ui {

class ResString final : public Deletable, public Interactable {
public:
    static constexpr int kTypeCode = 16;
    static constexpr int kImage = 21;

    ResString();
    bool CanCopy() const override { return true; }

    void FromRecord(const StringRecord& record);
    void ToRecord(StringRecord& record) const;
};

}  // namespace ui
