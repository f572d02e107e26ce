// Per-thread storage of the component's state, as the apartment model gives each thread its own.
#include "component/ComponentState.h"

#include "model/InitGlobals.h"

namespace kelvarin {
namespace {

struct ComponentState {
    std::shared_ptr<HostDictionary> goSD;
    Text gsHelpFile;
    bool gbHelpAvailable = false;
};

thread_local ComponentState tlsComponent;

}  // namespace

const std::shared_ptr<HostDictionary>& goSD() {
    return tlsComponent.goSD;
}
void goSD(std::shared_ptr<HostDictionary> oSD) {
    tlsComponent.goSD = std::move(oSD);
}

const Text& gsHelpFile() {
    return tlsComponent.gsHelpFile;
}
void gsHelpFile(Text sHelpFile) {
    tlsComponent.gsHelpFile = std::move(sHelpFile);
}
bool gbHelpAvailable() {
    return tlsComponent.gbHelpAvailable;
}
void gbHelpAvailable(bool bAvailable) {
    tlsComponent.gbHelpAvailable = bAvailable;
}

void InitComponentGlobals() {
    InitGlobals();
    gbHelpAvailable(false);
}

void resetComponentState() {
    tlsComponent = ComponentState{};
}

}  // namespace kelvarin
