#pragma once
// The factories that make model objects by type code or class name, and the class names that
// `ui::TypeName` gives. Each area of the model registers its classes in its own function, which
// `ui::Registry` calls once (static initialisers in a static library would be dropped).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "kovra/model/core/defined.h"

namespace ui {

using Maker = std::function<std::unique_ptr<Unknown>()>;

class ClassRegistry {
public:
    static constexpr int kNoTypeCode = -1;

    // A class known by `className` (e.g. "PALM::Button"), made for `typeCode` (kNoTypeCode: none)
    // and, when `byName`, for its class name.
    void Register(std::type_index type, std::string className, int typeCode, Maker maker, bool byName = true);

    template <class T>
    void Add(std::string className, int typeCode = kNoTypeCode, bool byName = true) {
        Register(typeid(T), std::move(className), typeCode,
                 [] { return std::unique_ptr<Unknown>(std::make_unique<T>()); }, byName);
    }

    // Null when the code or name is not registered.
    const Maker* MakerForTypeCode(int typeCode) const;
    const Maker* MakerForClassName(std::string_view className) const;
    // The registered class name (without "class "), or nothing.
    std::optional<std::string> ClassNameOf(std::type_index type) const;
    // What is registered, in ascending order.
    std::vector<int> TypeCodes() const;
    std::vector<std::string> ClassNames() const;

private:
    std::unordered_map<int, Maker> byCode_;
    std::unordered_map<std::string, Maker> byName_;
    std::unordered_map<std::type_index, std::string> names_;
};

// The program's registry, filled on first use by the four registration functions below.
ClassRegistry& Registry();

// Defined by each area of the model.
void RegisterCoreClasses(ClassRegistry& registry);    // symbol, clipboard container, wizard inputs
void RegisterPalmControls(ClassRegistry& registry);   // kovra/model/palm/registration.cpp
void RegisterProjectNodes(ClassRegistry& registry);   // kovra/model/nodes/registration.cpp
void RegisterMenus(ClassRegistry& registry);          // kovra/model/menu/registration.cpp

// A new object of the class of the code, or null. Null too when the pool could give the
// object no id, so that no object ever carries id -1.
std::unique_ptr<Unknown> CreateByTypeCode(int typeCode);
// The same by class name; a leading "class " is removed first; case counts.
std::unique_ptr<Unknown> CreateByClassName(std::string_view className);
// Deletes the object and its subtree; null is ignored.
void Destroy(Unknown* object);

// Hands an owned object on as the interface the caller needs; when it has not that interface
// the object is destroyed and null returned.
template <class T>
std::unique_ptr<T> OwnedCast(std::unique_ptr<Unknown> object) {
    T* cast = dynamic_cast<T*>(object.get());
    if (!cast) return nullptr;
    object.release();
    return std::unique_ptr<T>(cast);
}

// The prefix followed by the decimal id, e.g. "button1000".
std::string DefaultObjectName(const std::string& prefix, int id);

}  // namespace ui
