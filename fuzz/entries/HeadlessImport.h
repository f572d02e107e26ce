// An import nobody watches: LoadPDS with every box answered OK, shared by the fuzz targets, the
// benchmarks and the replay tests. The same services serve a headless editor run.
#pragma once

#include <memory>

#include "automation/HostDictionary.h"
#include "automation/LocaleInfo.h"
#include "automation/Text.h"
#include "automation/ThreadContext.h"
#include "platform/Services.h"

namespace kelvarin {
class clsWizDlgs;
}

namespace kelvarin::headless {

// What the boxes showed since the last call that resets it.
struct ImportTally {
    int boxes = 0;
    int prompts = 0;       // OK + Cancel boxes, each answered OK
    int errorReports = 0;  // boxes titled "Error in ..."
};

// Begins a context for this thread, while it lives, with: boxes that answer OK and count, a file
// dialog that answers the path given to run(), the POSIX file system, a registry that knows no R
// installation, a fixed locale and the libxml2 DOM; then creates the entry object, as a host
// does once. The thread's previous context comes back afterwards. The editor additionally needs a
// modal host (ui::installModalHost).
class HeadlessImport {
  public:
    explicit HeadlessImport(LocaleInfo locale = LocaleInfo::enUS());
    ~HeadlessImport();
    HeadlessImport(const HeadlessImport&) = delete;
    HeadlessImport& operator=(const HeadlessImport&) = delete;

    // Calls LoadPDS on oSD with the package at path. Returns the tally of this import's boxes.
    ImportTally run(const std::shared_ptr<HostDictionary>& oSD, const Text& path);

    clsWizDlgs& wizard() { return *m_wizard; }
    // The boxes since the last import, or since resetTally().
    const ImportTally& tally() const;
    void resetTally();

  private:
    class Boxes;
    class Chooser;
    std::shared_ptr<Boxes> m_boxes;
    std::shared_ptr<Chooser> m_chooser;
    ThreadContext m_context;
    std::unique_ptr<clsWizDlgs> m_wizard;
};

}  // namespace kelvarin::headless
