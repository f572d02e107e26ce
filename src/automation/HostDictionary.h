// The host's dictionary as the core sees it: the operations the key scheme relies on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "automation/Variant.h"

namespace kelvarin {

// Contract of every implementation (ours, or an adapter over the host's own dictionary):
// - item() of a missing key adds that key with Empty and returns Empty;
// - setItem() adds the key or replaces its value, keeping its place in the order;
// - add() raises error 457 when the key exists;
// - a text key never equals a non-text key ("1" and 1 are two keys); numeric keys of different
//   subtypes are one key when their values are equal; text keys compare exactly.
// Any operation may raise an AutomationError; callers report it through their own handler.
class HostDictionary {
  public:
    virtual ~HostDictionary() = default;

    virtual Variant item(const Variant& key) = 0;
    // item() of a text key, for readers that build keys without owning them. This one makes
    // the key; an implementation that can looks it up in place.
    virtual Variant textItem(TextView key) { return item(Variant(Text(key))); }
    virtual void setItem(Variant key, Variant value) = 0;
    virtual void add(Variant key, Variant value) = 0;
    // setItem() and add() of a text key, for writers that build keys without owning them. These
    // make the key; an implementation that can stores it without.
    virtual void setTextItem(TextView key, Variant value) {
        setItem(Variant(Text(key)), std::move(value));
    }
    virtual void addText(TextView key, Variant value) { add(Variant(Text(key)), std::move(value)); }
    virtual void removeAll() = 0;
    // Room for count items in all, so that a writer who knows how many it will add spares the
    // growth on the way; a hint only, which this one ignores.
    virtual void reserve(int32_t count) { static_cast<void>(count); }
    virtual int32_t count() const = 0;
    virtual bool exists(const Variant& key) const = 0;
    // Keys and items in insertion order.
    virtual std::vector<Variant> keys() const = 0;
    virtual std::vector<Variant> items() const = 0;
    // Each key with its item, in insertion order, for readers of the whole dictionary. This one
    // copies keys() and items(); an implementation that can visits its items in place.
    virtual void forEach(
        const std::function<void(const Variant& key, const Variant& item)>& visit) const {
        const std::vector<Variant> all = keys();
        const std::vector<Variant> values = items();
        for (std::size_t i = 0; i < all.size() && i < values.size(); ++i)
            visit(all[i], values[i]);
    }
};

}  // namespace kelvarin
