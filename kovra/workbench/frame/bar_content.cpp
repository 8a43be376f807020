/*
 * Keeps one factory per bar slot and one for the editor toolbar; registering again replaces the
 * earlier factory, and a lookup returns the stored one by reference.
 */
#include "kovra/workbench/frame/bar_content.h"

#include <array>

namespace workbench {
namespace {

// Built on first use, so registering during static initialization works too.
std::array<BarContentFactory, kBarSlotCount>& Factories() {
    static std::array<BarContentFactory, kBarSlotCount> factories;
    return factories;
}

EditorToolbarFactory& EditorToolbar() {
    static EditorToolbarFactory factory;
    return factory;
}

}  // namespace

void SetEditorToolbarFactory(EditorToolbarFactory factory) { EditorToolbar() = std::move(factory); }

const EditorToolbarFactory& EditorToolbarFactoryOf() { return EditorToolbar(); }

void SetBarContentFactory(BarSlot slot, BarContentFactory factory) {
    Factories()[static_cast<int>(slot)] = std::move(factory);
}

const BarContentFactory& BarContentFactoryOf(BarSlot slot) {
    return Factories()[static_cast<int>(slot)];
}

}  // namespace workbench
