#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform {

// What a coroutine or a stored callback keeps of a Lifetime: it says whether the owner is still
// there, and holds nothing of it. Copyable; main thread, like the owner it watches.
class LifetimeWatch
{
public:
    LifetimeWatch() = default;
    // True once the owner's lifetime has ended (or for a watch of none): drop the late work.
    [[nodiscard]] bool Ended() const { return _flag.expired(); }

private:
    friend class Lifetime;
    explicit LifetimeWatch(std::weak_ptr<const bool> flag) : _flag(std::move(flag)) {}
    std::weak_ptr<const bool> _flag;
};

// A callback bound to a Lifetime: calling it runs the wrapped callable while the lifetime lasts and
// does nothing after, so a late answer, timer or event cannot reach an owner that has gone.
template <typename F> class LifetimeBound
{
public:
    LifetimeBound(LifetimeWatch watch, F fn) : _watch(std::move(watch)), _fn(std::move(fn)) {}

    // Constrained, so a bound callback picks the right overload of a call that takes either of
    // two callback shapes.
    template <typename... Args>
    requires std::invocable<F&, Args&&...>
    void operator()(Args&&... args)
    {
        static_assert(std::is_void_v<std::invoke_result_t<F&, Args&&...>>,
                      "a bound callback has no result to give once its owner has gone");
        if (!_watch.Ended()) _fn(std::forward<Args>(args)...);
    }

    template <typename... Args>
    requires std::invocable<const F&, Args&&...>
    void operator()(Args&&... args) const
    {
        static_assert(std::is_void_v<std::invoke_result_t<const F&, Args&&...>>,
                      "a bound callback has no result to give once its owner has gone");
        if (!_watch.Ended()) _fn(std::forward<Args>(args)...);
    }

private:
    LifetimeWatch _watch;
    F _fn;
};

// The life of an owner (a screen, a controller) as its callbacks see it. The owner keeps one as a
// member; whatever it hands out through Bind or Watch stops reaching it once the member is
// destroyed or End is called. Main thread only: ending while a bound callback runs on another
// thread is not guarded.
class Lifetime
{
public:
    Lifetime() = default;
    ~Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    Lifetime(Lifetime&&) = delete;
    Lifetime& operator=(Lifetime&&) = delete;

    // Wraps fn so that it runs only while this lifetime lasts. Copyable when fn is.
    template <typename F> [[nodiscard]] LifetimeBound<std::decay_t<F>> Bind(F&& fn) const
    {
        return LifetimeBound<std::decay_t<F>>(Watch(), std::forward<F>(fn));
    }

    // For coroutines: check `Ended()` after each co_await before touching the owner.
    [[nodiscard]] LifetimeWatch Watch() const { return LifetimeWatch(_flag); }

    // Ends the lifetime now (an owner that detaches before it is destroyed); what was handed out
    // stays ended. Renew starts a fresh lifetime for an owner that attaches again, and ends what
    // the old one handed out.
    void End() { _flag.reset(); }
    void Renew() { _flag = std::make_shared<const bool>(true); }
    [[nodiscard]] bool Ended() const { return _flag == nullptr; }

private:
    std::shared_ptr<const bool> _flag = std::make_shared<const bool>(true);
};

} // namespace Platform
