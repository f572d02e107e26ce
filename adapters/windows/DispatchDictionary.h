// The host's own dictionary (a Scripting.Dictionary or anything with its members) behind the
// core's HostDictionary, reached through IDispatch by member name.
#pragma once

#include "adapters/windows/ComRef.h"
#include "adapters/windows/WindowsApi.h"
#include "automation/HostDictionary.h"

namespace kelvarin::windows {

// Holds a counted reference to the host's object, released with this adapter; adapters are
// made and released on the host's thread only. Member ids are looked up on first use. Values
// cross with their exact subtypes (see VariantConversion.h); every failure of the host's object
// arrives as the AutomationError it reported.
class DispatchDictionary final : public HostDictionary {
  public:
    explicit DispatchDictionary(IDispatch* dictionary);
    DispatchDictionary(const DispatchDictionary&) = delete;
    DispatchDictionary& operator=(const DispatchDictionary&) = delete;

    IDispatch* dispatch() const noexcept { return m_dictionary.get(); }

    Variant item(const Variant& key) override;
    void setItem(Variant key, Variant value) override;
    void add(Variant key, Variant value) override;
    void removeAll() override;
    int32_t count() const override;
    bool exists(const Variant& key) const override;
    std::vector<Variant> keys() const override;
    std::vector<Variant> items() const override;

  private:
    enum Member { kItem, kAdd, kRemoveAll, kCount, kExists, kKeys, kItems, kMembers };
    DISPID id(Member member) const;
    std::vector<Variant> arrayResult(Member member) const;

    ComRef<IDispatch> m_dictionary;
    mutable DISPID m_ids[kMembers];
};

}  // namespace kelvarin::windows
