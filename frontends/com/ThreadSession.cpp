// The per-thread session's beginning and end, and what it keeps: type information and wrappers.
#include "frontends/com/ThreadSession.h"

#include <cstring>
#include <mutex>

#include "adapters/windows/WindowsServices.h"
#include "automation/AutomationError.h"
#include "frontends/com/ComModule.h"
#include "frontends/win32/FormWindow.h"
#include "frontends/win32/Win32ModalHost.h"
#include "platform/Services.h"
#include "ui/ModalHost.h"

namespace kelvarin::com {
namespace {

// Trivially destructible on purpose: the session itself is owned by its holds, and nothing
// runs for it when the thread exits.
thread_local ThreadSession* tSession = nullptr;

// The library is read once for the process (again only if the module's file changes): reading it
// was most of a session's start, which a host that creates and releases a lone object per call
// pays each time. A failure is not kept, so the next session tries again. Never given back (nor
// the lock destroyed): a static's destructor would run under the loader lock.
HRESULT processLibrary(windows::ComRef<ITypeLib>& library) {
    static auto* const guard = new std::mutex();                  // NOLINT(*-owning-memory)
    static auto* const loaded = new windows::ComRef<ITypeLib>();  // NOLINT(*-owning-memory)
    static auto* const loadedFrom = new std::wstring();           // NOLINT(*-owning-memory)
    const std::lock_guard lock(*guard);
    const std::wstring path = modulePath();
    if (!*loaded || *loadedFrom != path) {
        *loadedFrom = path;
        const HRESULT status = path.empty()
                                   ? TYPE_E_CANTLOADLIBRARY
                                   : LoadTypeLibEx(path.c_str(), REGKIND_NONE, loaded->out());
        if (FAILED(status) || !*loaded) {
            loaded->reset();
            return FAILED(status) ? status : TYPE_E_CANTLOADLIBRARY;
        }
    }
    library = *loaded;
    return S_OK;
}

}  // namespace

std::size_t GuidHash::operator()(const GUID& guid) const noexcept {
    uint32_t words[4];
    std::memcpy(words, &guid, sizeof words);
    return words[0] ^ (words[1] * 31) ^ (words[2] * 131) ^ (words[3] * 1031);
}

ThreadSession& ThreadSession::enter() {
    if (!tSession)
        tSession = new ThreadSession();
    ++tSession->m_holds;
    return *tSession;
}

void ThreadSession::leave() noexcept {
    if (--m_holds > 0)
        return;
    if (tSession == this)
        tSession = nullptr;
    delete this;
}

ThreadSession::ThreadSession() {
    // Without its type library no object of the thread could answer IDispatch: their creation
    // fails with the loader's HRESULT instead. Loaded before anything is installed.
    const HRESULT loaded = processLibrary(m_library);
    if (FAILED(loaded))
        throw AutomationError(loaded, u"The type library of Kelvarin.dll cannot be loaded");
    // The editor runs as a native dialog; its boxes and file dialog belong to its window.
    installServices(windows::windowsServices(&win32::activeFormWindow));
    ui::installModalHost(std::make_shared<win32::Win32ModalHost>());
}

// The context, and with it the stored host dictionary, ends after the body, on this thread,
// while the host is still running.
ThreadSession::~ThreadSession() = default;

ITypeInfo* ThreadSession::typeInfo(REFIID iid) {
    if (auto found = m_types.find(iid); found != m_types.end())
        return found->second.get();
    windows::ComRef<ITypeInfo> info;
    if (!m_library || FAILED(m_library->GetTypeInfoOfGuid(iid, info.out())))
        return nullptr;
    return m_types.emplace(iid, std::move(info)).first->second.get();
}

IDispatch* ThreadSession::wrapperOf(const void* core) const {
    const auto found = m_wrappers.find(core);
    return found == m_wrappers.end() ? nullptr : found->second;
}

void ThreadSession::addWrapper(const void* core, IDispatch* wrapper) {
    m_wrappers[core] = wrapper;
}

void ThreadSession::removeWrapper(const void* core) noexcept {
    m_wrappers.erase(core);
}

}  // namespace kelvarin::com
