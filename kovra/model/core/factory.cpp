/*
 * Keeps the makers of model classes by type code and by class name, and creates objects through
 * them. The registry is filled on first use by four registration functions. The create functions
 * look up a maker, run it and drop an object whose id is -1; an unknown code or name gives null.
 */
#include "kovra/model/core/factory.h"

#include <algorithm>

namespace ui {

void ClassRegistry::Register(std::type_index type, std::string className, int typeCode, Maker maker, bool byName) {
    // The maker is copied here because the next line may move it away; in the same way className
    // is copied as a key before the last line moves it.
    if (typeCode != kNoTypeCode) byCode_[typeCode] = maker;
    if (byName) byName_[className] = std::move(maker);
    names_.insert_or_assign(type, std::move(className));
}

const Maker* ClassRegistry::MakerForTypeCode(int typeCode) const {
    auto it = byCode_.find(typeCode);
    return it == byCode_.end() ? nullptr : &it->second;
}

const Maker* ClassRegistry::MakerForClassName(std::string_view className) const {
    auto it = byName_.find(std::string(className));
    return it == byName_.end() ? nullptr : &it->second;
}

std::optional<std::string> ClassRegistry::ClassNameOf(std::type_index type) const {
    auto it = names_.find(type);
    if (it == names_.end()) return std::nullopt;
    return it->second;
}

std::vector<int> ClassRegistry::TypeCodes() const {
    std::vector<int> codes;
    for (const auto& [code, maker] : byCode_) codes.push_back(code);
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<std::string> ClassRegistry::ClassNames() const {
    std::vector<std::string> names;
    for (const auto& [name, maker] : byName_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

ClassRegistry& Registry() {
    static ClassRegistry registry = [] {
        ClassRegistry r;
        RegisterCoreClasses(r);
        RegisterPalmControls(r);
        RegisterProjectNodes(r);
        RegisterMenus(r);
        return r;
    }();
    return registry;
}

namespace {

// A constructor that found its id range exhausted stored -1; such an object is not handed out.
std::unique_ptr<Unknown> Checked(const Maker* maker) {
    if (!maker) return nullptr;
    std::unique_ptr<Unknown> object = (*maker)();
    const auto* defined = dynamic_cast<const Defined*>(object.get());
    // HasId and the type test come before Id, which throws when the property is absent or not an
    // integer. An object that is not a Defined is returned as made.
    if (defined && defined->HasId() && defined->GetProp(kPropId).Type() == kTypeInt && defined->Id() == -1)
        return nullptr;
    return object;
}

}  // namespace

std::unique_ptr<Unknown> CreateByTypeCode(int typeCode) { return Checked(Registry().MakerForTypeCode(typeCode)); }

std::unique_ptr<Unknown> CreateByClassName(std::string_view className) {
    constexpr std::string_view kPrefix = "class ";
    // Accepts the form that TypeName returns: "class ui::ClipbrdItem" is looked up as
    // "ui::ClipbrdItem".
    if (className.starts_with(kPrefix)) className.remove_prefix(kPrefix.size());
    return Checked(Registry().MakerForClassName(className));
}

// Unknown has a virtual destructor, so deleting through it runs the destructor of the real class;
// null does nothing.
void Destroy(Unknown* object) { delete object; }

std::string DefaultObjectName(const std::string& prefix, int id) { return prefix + std::to_string(id); }

}  // namespace ui
