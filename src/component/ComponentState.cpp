// The component's part of the thread's context.
#include "component/ComponentState.h"

#include "automation/ThreadContext.h"
#include "model/InitGlobals.h"

namespace kelvarin {
namespace {

struct ComponentState {
    std::shared_ptr<HostDictionary> goSD;
    Text gsHelpFile;
    bool gbHelpAvailable = false;
};

// Looked up anew on each call, so a nested context gets its own state, starting with no
// dictionary; without a context this raises error 91.
ComponentState& component() {
    return ThreadContext::current().part<ComponentState>();
}

}  // namespace

// The reference is to the stored pointer itself, so a later goSD(oSD) changes what it shows; copy
// it to keep the dictionary alive.
const std::shared_ptr<HostDictionary>& goSD() {
    return component().goSD;
}
void goSD(std::shared_ptr<HostDictionary> oSD) {
    component().goSD = std::move(oSD);
}

const Text& gsHelpFile() {
    return component().gsHelpFile;
}
void gsHelpFile(Text sHelpFile) {
    component().gsHelpFile = std::move(sHelpFile);
}
bool gbHelpAvailable() {
    return component().gbHelpAvailable;
}
void gbHelpAvailable(bool bAvailable) {
    component().gbHelpAvailable = bAvailable;
}

void InitComponentGlobals() {
    InitGlobals();
    gbHelpAvailable(false);
}

}  // namespace kelvarin
