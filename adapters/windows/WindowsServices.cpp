// The Windows adapters put together as the thread's platform services.
#include "adapters/windows/WindowsServices.h"

#include "adapters/windows/AdvapiRegistry.h"
#include "adapters/windows/CommonFileDialog.h"
#include "adapters/windows/HtmlHelpViewer.h"
#include "adapters/windows/MsxmlDocument.h"
#include "adapters/windows/WindowsFileSystem.h"
#include "adapters/windows/WindowsLocale.h"
#include "adapters/windows/WindowsMessageBoxes.h"

namespace kelvarin::windows {

// Builds new adapter objects on each call, so two bundles do not share them; the callers of one
// bundle share them through the shared_ptr members.
Services windowsServices(const DialogOwner& owner) {
    Services bundle;
    // WindowsMessageBoxes keeps its own copy of owner and asks currentOwner for the window in
    // show, so no window is looked up here.
    bundle.messageBox = std::make_shared<WindowsMessageBoxes>(owner);
    bundle.fileDialog = std::make_shared<CommonFileDialog>(owner);
    bundle.help = std::make_shared<HtmlHelpViewer>(owner);
    bundle.fileSystem = std::make_shared<WindowsFileSystem>();
    bundle.registry = std::make_shared<AdvapiRegistry>();
    bundle.locale = std::make_shared<WindowsLocale>();
    bundle.xml = std::make_shared<MsxmlDomFactory>();
    return bundle;
}

}  // namespace kelvarin::windows
