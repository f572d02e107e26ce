// The function names the host already lists, looked up in time linear in the size of the file.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "automation/HostDictionary.h"
#include "automation/Text.h"

namespace kelvarin::pds {

// Function names the host lists under "FuncName" + i for i = 1 to "FuncCount". The dictionary
// is read exactly as far as a scan from 1 to the first match would read it, so missing keys are
// added (with Empty) just as that scan adds them, and a value that does not convert raises at
// the same query; each key is read once, whatever the number of queries. Exact comparison.
class HostFunctionNames {
  public:
    // Reads "FuncCount" on the first query. Raises the dictionary's or the conversion's error;
    // a failed query may be repeated and reads on from where it stopped.
    bool contains(HostDictionary& oSD, const Text& name);

  private:
    std::optional<int16_t> m_count;
    int16_t m_read = 0;
    std::unordered_set<Text> m_names;
};

// A set of names held elsewhere, by view: for the few names of one function, without a node
// or a copy of each. The caller keeps every name inserted alive and unchanged until clear(),
// which keeps the table for the next function. Exact comparison.
class NameViews {
  public:
    bool contains(TextView name) const;
    // A name not yet in the set.
    void insert(TextView name);
    void clear();

  private:
    // The slot holding name, or the empty slot where it would go.
    std::size_t slotOf(TextView name) const;

    std::vector<TextView> m_slots;  // a null view marks an empty slot; a name's is never null
    std::size_t m_count = 0;
};

}  // namespace kelvarin::pds
