// A host dictionary that fails on the n-th operation once armed, so a test can walk a failure
// through every step of an operation that talks to the host.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "automation/AutomationError.h"
#include "automation/Dictionary.h"

namespace kelvarin::test {

// The error every failing operation raises, and the text its report shows.
inline AutomationError hostFailure() {
    return AutomationError(err::kPermissionDenied, u"Permission denied");
}
inline constexpr char16_t kHostFailureReport[] = u"0x46: Permission denied";

class FailingDictionary final : public HostDictionary {
  public:
    // Counting starts (from 1) when armed; the n-th operation raises hostFailure() instead of
    // running. Reads, writes and queries all count.
    void arm(std::optional<int> failAt) {
        m_armed = true;
        m_failAt = failAt;
        m_seen = 0;
        m_operations.clear();
    }
    // Operations since arming, as "item Key", "add Key", "removeAll", ...; the failed one last.
    const std::vector<std::string>& operations() const { return m_operations; }
    bool failed() const { return m_failAt && m_seen >= *m_failAt; }

    Variant item(const Variant& key) override {
        step("item " + name(key));
        return m_inner.item(key);
    }
    void setItem(Variant key, Variant value) override {
        step("setItem " + name(key));
        m_inner.setItem(std::move(key), std::move(value));
    }
    void add(Variant key, Variant value) override {
        step("add " + name(key));
        m_inner.add(std::move(key), std::move(value));
    }
    void removeAll() override {
        step("removeAll");
        m_inner.removeAll();
    }
    int32_t count() const override {
        step("count");
        return m_inner.count();
    }
    bool exists(const Variant& key) const override {
        step("exists " + name(key));
        return m_inner.exists(key);
    }
    std::vector<Variant> keys() const override {
        step("keys");
        return m_inner.keys();
    }
    std::vector<Variant> items() const override {
        step("items");
        return m_inner.items();
    }

    // The content, read without counting.
    const Dictionary& content() const { return m_inner; }
    Dictionary& content() { return m_inner; }

  private:
    static std::string name(const Variant& key) {
        return key.is(VarType::BStr) ? toUtf8(key.bstr()) : "?";
    }
    void step(std::string operation) const {
        if (!m_armed)
            return;
        ++m_seen;
        m_operations.push_back(std::move(operation));
        if (m_failAt && m_seen == *m_failAt)
            throw hostFailure();
    }

    Dictionary m_inner;
    bool m_armed = false;
    std::optional<int> m_failAt;
    // Counted and logged from the const queries too.
    mutable int m_seen = 0;
    mutable std::vector<std::string> m_operations;
};

}  // namespace kelvarin::test
