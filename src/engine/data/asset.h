#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/shared.h"
#include "engine/data/node.h"

namespace engine {

// A resource that is loaded once by name and kept for the run. T provides `static T Load(const Node& name)`,
// which fails at the node when there is no such thing; heavy work is best left until first use.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}

    static Asset Named(std::string name) { return FromData(Node().WithText(std::move(name))); }
    static Asset FromData(const Node& name) {
        Asset asset;
        if (name.IsEmpty()) return asset;
        auto& loaded = Shared<Library>().loaded;
        auto found = loaded.find(name.Text());
        if (found == loaded.end()) found = loaded.emplace(name.Text(), new T(T::Load(name))).first;
        asset.entry_ = &*found;
        return asset;
    }

    explicit operator bool() const { return entry_ != nullptr; }
    T* Get() const { return entry_ ? entry_->second.get() : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    std::string_view Name() const { return entry_ ? std::string_view(entry_->first) : std::string_view(); }

    friend bool operator==(Asset, Asset) = default;

private:
    struct Library {
        std::map<std::string, std::unique_ptr<T>> loaded;
    };

    const std::pair<const std::string, std::unique_ptr<T>>* entry_ = nullptr;
};

}  // namespace engine
