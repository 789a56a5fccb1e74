// The keyring path, built when libsecret is installed (KeyringKeyProviderAbsent.cpp otherwise).
#include "Platform/Store/KeyringKeyProvider.h"

#include "Platform/Core/Log.h"

#include <libsecret/secret.h>
#include <sodium.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Platform {

namespace {

constexpr const char* kSchemaName = "app.zorvan.casino.secure";
constexpr const char* kPurposeAttribute = "purpose";
constexpr const char* kPurpose = "refresh-token-key";
constexpr const char* kItemLabel = "Zorvan casino secure store key";
// How long past the bound a cancelled call may take to report before it is abandoned.
constexpr std::chrono::milliseconds kAbandonGrace{500};

const SecretSchema* Schema()
{
    static const SecretSchema schema = [] {
        SecretSchema built{};
        built.name = kSchemaName;
        built.flags = SECRET_SCHEMA_NONE;
        built.attributes[0].name = kPurposeAttribute;
        built.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return built;
    }();
    return &schema;
}

// GDBus would otherwise try to autolaunch a bus, which can take long or spawn a daemon.
bool SessionBusKnown()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address != nullptr && *address != '\0')
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    std::error_code error;
    return std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", error);
}

// Where one async call delivers its result.
struct Slot
{
    GAsyncResult* Result = nullptr;

    static void OnReady(GObject*, GAsyncResult* result, gpointer data)
    {
        static_cast<Slot*>(data)->Result = G_ASYNC_RESULT(g_object_ref(result));
    }
};

// Runs libsecret's async calls on a private main context: at the bound the calls are cancelled,
// and a call that still has not reported a little later is abandoned, so the caller never waits
// much past the bound whatever the bus does.
class BoundedWait
{
public:
    explicit BoundedWait(std::chrono::milliseconds bound)
        : _context(g_main_context_new()), _cancellable(g_cancellable_new())
    {
        g_main_context_push_thread_default(_context);
        _deadline = AddTimer(bound, &BoundedWait::OnDeadline);
        _abandon = AddTimer(bound + kAbandonGrace, &BoundedWait::OnAbandon);
    }

    ~BoundedWait()
    {
        for (GSource* source : {_deadline, _abandon}) {
            g_source_destroy(source);
            g_source_unref(source);
        }
        g_main_context_pop_thread_default(_context);
        g_object_unref(_cancellable);
        g_main_context_unref(_context);
    }

    BoundedWait(const BoundedWait&) = delete;
    BoundedWait& operator=(const BoundedWait&) = delete;

    [[nodiscard]] GCancellable* Cancellable() const { return _cancellable; }
    [[nodiscard]] bool TimedOut() const { return g_cancellable_is_cancelled(_cancellable) != FALSE; }

    // The call's result (the caller unrefs it), or null when it was abandoned: the slot then
    // must outlive this object, since the call still points at it.
    [[nodiscard]] GAsyncResult* Wait(const Slot& slot)
    {
        while (slot.Result == nullptr && !_abandoned)
            g_main_context_iteration(_context, TRUE);
        return slot.Result;
    }

private:
    GSource* AddTimer(std::chrono::milliseconds delay, GSourceFunc callback)
    {
        GSource* source = g_timeout_source_new(static_cast<guint>(delay.count()));
        g_source_set_callback(source, callback, this, nullptr);
        g_source_attach(source, _context);
        return source;
    }

    static gboolean OnDeadline(gpointer self)
    {
        g_cancellable_cancel(static_cast<BoundedWait*>(self)->_cancellable);
        return G_SOURCE_REMOVE;
    }

    static gboolean OnAbandon(gpointer self)
    {
        static_cast<BoundedWait*>(self)->_abandoned = true;
        return G_SOURCE_REMOVE;
    }

    GMainContext* _context;
    GCancellable* _cancellable;
    GSource* _deadline = nullptr;
    GSource* _abandon = nullptr;
    bool _abandoned = false;
};

void LogUnavailable(std::string_view why)
{
    Log::Info("[store] desktop keyring unavailable: " + std::string(why));
}

// Logs and frees a failed call's error.
void ReportFailure(GError* error, const BoundedWait& wait, std::chrono::milliseconds bound)
{
    if (wait.TimedOut())
        LogUnavailable("no answer within " + std::to_string(bound.count()) + " ms");
    else
        LogUnavailable(error != nullptr ? error->message : "unknown error");
    if (error != nullptr) g_error_free(error);
}

} // namespace

KeyringKeyProvider::KeyringKeyProvider(std::chrono::milliseconds bound) : _bound(bound) {}

bool KeyringKeyProvider::IsBuiltIn()
{
    return true;
}

std::optional<SecretKey> KeyringKeyProvider::Key()
{
    if (!SessionBusKnown()) {
        LogUnavailable("no session bus");
        return std::nullopt;
    }
    BoundedWait wait(_bound);

    auto lookup = std::make_unique<Slot>();
    secret_password_lookup(Schema(), wait.Cancellable(), &Slot::OnReady, lookup.get(), kPurposeAttribute,
                           kPurpose, nullptr);
    GAsyncResult* result = wait.Wait(*lookup);
    if (result == nullptr) {
        static_cast<void>(lookup.release()); // the abandoned call still holds it
        ReportFailure(nullptr, wait, _bound);
        return std::nullopt;
    }
    GError* error = nullptr;
    gchar* stored = secret_password_lookup_finish(result, &error);
    g_object_unref(result);
    if (error != nullptr) {
        ReportFailure(error, wait, _bound);
        return std::nullopt;
    }
    if (stored != nullptr) {
        std::optional<SecretKey> key = KeyFromText(stored);
        secret_password_free(stored); // wipes
        if (!key) Log::Warning("[store] the desktop keyring's secure store item is not a key; left alone");
        return key;
    }

    std::optional<SecretKey> fresh = SecretKey::Random();
    if (!fresh) return std::nullopt;
    std::string text = TextOf(*fresh);
    auto store = std::make_unique<Slot>();
    // libsecret copies the text before this returns, so it can be wiped at once.
    secret_password_store(Schema(), SECRET_COLLECTION_DEFAULT, kItemLabel, text.c_str(), wait.Cancellable(),
                          &Slot::OnReady, store.get(), kPurposeAttribute, kPurpose, nullptr);
    sodium_memzero(text.data(), text.size());
    result = wait.Wait(*store);
    if (result == nullptr) {
        static_cast<void>(store.release());
        ReportFailure(nullptr, wait, _bound);
        return std::nullopt;
    }
    gboolean storedOk = secret_password_store_finish(result, &error);
    g_object_unref(result);
    if (storedOk == FALSE) {
        ReportFailure(error, wait, _bound);
        return std::nullopt;
    }
    return fresh;
}

} // namespace Platform
