// Host names are read lazily and remembered, so n queries against m host names cost O(n + m).
#include "pds/TakenNames.h"

#include "component/KeyScheme.h"

namespace kelvarin::pds {

bool HostFunctionNames::contains(HostDictionary& oSD, const Text& name) {
    if (m_names.contains(name))
        return true;
    if (!m_count)
        m_count = readFuncCount(oSD);
    while (m_read < *m_count) {
        const int16_t i = static_cast<int16_t>(m_read + 1);
        Text hostName = readFuncName(oSD, i);
        m_read = i;
        const bool found = hostName == name;
        m_names.insert(std::move(hostName));
        if (found)
            return true;
    }
    return false;
}

}  // namespace kelvarin::pds
