// The entry object the host creates: the function editor, the package import and help.
#pragma once

#include <cstdint>
#include <memory>

#include "automation/HostDictionary.h"
#include "automation/Text.h"
#include "automation/ThreadContext.h"
#include "automation/Variant.h"

namespace kelvarin {

// Raised by DisplayDialog, LoadPDS and LoadPDSFile when one of them is already running on the
// thread.
inline constexpr int32_t kErrOperationRunning = 17;

// Every operation returns Empty; the host learns the outcome of DisplayDialog and LoadPDS
// from the key "OK" in its dictionary. Operations are in interface slot order and may be
// called in any order, any number of times.
class clsWizDlgs {
  public:
    // Runs InitGlobals (tables, R information, the user's locale) and clears the help flag, so
    // help needs a new SetHelpFile after every creation. The object works in the thread's
    // context; on a thread without one it begins one that ends with the last such object.
    clsWizDlgs();

    // Stores oSD as goSD and shows the function editor modally. Has no handler of its own: a
    // failure while the editor is being shown reaches the caller as the call's failure.
    Variant DisplayDialog(std::shared_ptr<HostDictionary> oSD);
    // Stores oSD as goSD and imports a package chosen by the user into it.
    Variant LoadPDS(std::shared_ptr<HostDictionary> oSD);
    // Either of the two (or LoadPDSFile), called while one of them runs on the thread (from a
    // host's handler while a box or a dialog is up, or from inside its dictionary), raises
    // kErrOperationRunning and leaves the running one alone.
    // Opens a help topic (the context sign-extended), or says help is not available. Errors
    // are reported as "Error in OpenTopic".
    Variant OpenTopic(int16_t iHelpTopic);
    // Locates the help file beside the host tool (a file path, or a folder ending in a
    // separator). Errors are reported as "Error in SetHelpFile".
    Variant SetHelpFile(const Text& sVintrelRoot);

    // Additions of the second interface.
    // Stores oSD as goSD and imports the package at sPath as LoadPDS does, without the file
    // dialog: the same prompts, summary and result; a path that names no file gets the
    // "File '...' not found." box. Errors are reported as "Error in LoadPDSFile".
    Variant LoadPDSFile(std::shared_ptr<HostDictionary> oSD, const Text& sPath);

  private:
    std::shared_ptr<ThreadContext> m_context = ThreadContext::share();
};

}  // namespace kelvarin
