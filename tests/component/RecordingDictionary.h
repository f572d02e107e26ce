// A host dictionary that records every operation with its key and value subtype, and can be
// made to fail at a chosen write, so tests can check the protocol's exact sequence.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "automation/AutomationError.h"
#include "automation/Dictionary.h"

namespace kelvarin::test {

class RecordingDictionary final : public HostDictionary {
  public:
    // Operations as "read Key", "set Key i4", "add Key bstr", "removeAll".
    std::vector<std::string> log;
    // The n-th write (1-based; removeAll, set and add count) raises error 5 instead.
    std::optional<int> failAtWrite;

    Variant item(const Variant& key) override {
        log.push_back("read " + keyText(key));
        return m_inner.item(key);
    }
    void setItem(Variant key, Variant value) override {
        write("set " + keyText(key) + " " + varTypeName(value.type()));
        m_inner.setItem(std::move(key), std::move(value));
    }
    void add(Variant key, Variant value) override {
        write("add " + keyText(key) + " " + varTypeName(value.type()));
        m_inner.add(std::move(key), std::move(value));
    }
    void removeAll() override {
        write("removeAll");
        m_inner.removeAll();
    }
    int32_t count() const override { return m_inner.count(); }
    bool exists(const Variant& key) const override { return m_inner.exists(key); }
    std::vector<Variant> keys() const override { return m_inner.keys(); }
    std::vector<Variant> items() const override { return m_inner.items(); }

    // Filling the dictionary before a test is not logged.
    void preset(const Text& key, Variant value) { m_inner.setItem(key, std::move(value)); }
    Variant value(const Text& key) const {
        const auto k = m_inner.keys();
        const auto v = m_inner.items();
        for (std::size_t i = 0; i < k.size(); ++i) {
            if (k[i] == Variant(key))
                return v[i];
        }
        return {};
    }
    std::vector<std::string> keyNames() const {
        std::vector<std::string> names;
        for (const auto& k : m_inner.keys())
            names.push_back(keyText(k));
        return names;
    }

  private:
    static std::string keyText(const Variant& key) {
        return key.is(VarType::BStr) ? toUtf8(key.bstr()) : varTypeName(key.type());
    }
    void write(std::string entry) {
        ++m_writes;
        if (failAtWrite && *failAtWrite == m_writes)
            throw AutomationError(err::kInvalidCall, u"write failed");
        log.push_back(std::move(entry));
    }

    Dictionary m_inner;
    int m_writes = 0;
};

}  // namespace kelvarin::test
