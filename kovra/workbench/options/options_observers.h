// How open windows learn that the options changed. The source editors and the form designer
// each register an observer while they exist; applying the options tells every one of them.
// UI thread only.
#pragma once

#include <functional>

#include "kovra/workbench/options/applied_options.h"

class CIDEOptions;

namespace workbench {

using OptionsObserver = std::function<void(const AppliedOptions&)>;

// Keeps an observer registered while it lives; the window that registered holds it.
class OptionsObserverToken {
public:
    OptionsObserverToken() = default;
    explicit OptionsObserverToken(int id) : id_(id) {}
    ~OptionsObserverToken();
    OptionsObserverToken(OptionsObserverToken&& other) noexcept;
    OptionsObserverToken& operator=(OptionsObserverToken&& other) noexcept;
    OptionsObserverToken(const OptionsObserverToken&) = delete;
    OptionsObserverToken& operator=(const OptionsObserverToken&) = delete;

private:
    int id_ = 0;
};

[[nodiscard]] OptionsObserverToken AddOptionsObserver(OptionsObserver observer);

// Tells every registered observer the current editor and grid options, in the order they
// registered (at start-up and after the options dialog's OK).
void ApplyEditorOptions(const CIDEOptions& options);

}  // namespace workbench
