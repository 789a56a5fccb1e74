/*
 * Watches a screen for celebration classes and answers each newly lit element with a burst of
 * falling coins. Install adds the coin layer and waits for the motion tokens; then Start keeps a
 * list of marked elements fresh through layout events and polls it on a timer. Poll turns classes
 * into a tier, and Fire builds the coins and schedules their fall and removal. Two pieces of state
 * limit the bursts: _lit remembers elements already answered, and _busy drops requests while a
 * burst is running.
 */
#include "Feel/Motion/CoinShower.h"

#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/CoinElement.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Platform/Async/Clock.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Element;
using Platform::Ui::Length;

constexpr double kHalf = 0.5;
constexpr double kBothWays = 2.0;

// Drops the fraction, so 12.9 becomes 12; zero, negative and non-finite durations become 0.
int64_t WholeMs(float ms)
{
    return std::isfinite(ms) && ms > 0 ? static_cast<int64_t>(ms) : 0;
}

uint64_t ClockSeed()
{
    const double seconds = Platform::Clock::Current().RealtimeSeconds();
    return static_cast<uint64_t>(Platform::Clock::Current().UtcNow().Ticks()) ^
           static_cast<uint64_t>(seconds * 1e9);
}

bool EndsWith(std::string_view text, std::string_view suffix)
{
    // The size test must come first: with a longer suffix the subtraction would wrap and substr
    // would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

// What a coin layer carries in its user data: the tokens it waits on and, once they resolved
// usefully, the shower. Owned by the layer, so all of it goes when the layer goes.
struct CoinShower::Installation
{
    std::shared_ptr<MotionTokens> Motion;
    std::unique_ptr<CoinShower> Shower;
};

void CoinShower::Install(Element* layerRoot, Element* screenRoot)
{
    Install(layerRoot, screenRoot, ClockSeed());
}

void CoinShower::Install(Element* layerRoot, Element* screenRoot, uint64_t seed)
{
    if (layerRoot == nullptr || screenRoot == nullptr) return;
    // An existing layer means the screen is already served, so a repeated Install adds nothing.
    for (const auto& child : screenRoot->Children())
        if (child->HasClass(LayerClass)) return;

    auto layer = std::make_shared<Element>();
    layer->AddClass(LayerClass);
    layer->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    screenRoot->Add(layer);

    auto installation = std::make_shared<Installation>();
    installation->Motion = std::make_shared<MotionTokens>(layerRoot);
    layer->UserData() = installation;

    // Captured raw on purpose: the installation owns the tokens and the tokens keep this callback,
    // so a shared pointer here would form a cycle and nothing would be freed.
    Installation* held = installation.get();
    Element* layerRaw = layer.get();
    const auto screenWeak = screenRoot->weak_from_this();
    // The tokens belong to the installation, which unregisters their listener when it goes.
    held->Motion->ResolveWhenReady([held, layerRaw, screenWeak, seed] {
        const auto screen = screenWeak.lock();
        if (!screen || held->Shower) return;
        // InstantMs is the polling period and CelebrateMs the fall time of the two upper tiers, so
        // without both the shower is not created.
        if (!(held->Motion->CelebrateMs() > 0) || !(held->Motion->InstantMs() > 0)) return;
        held->Shower = std::make_unique<CoinShower>(Key{}, *layerRaw, *screen, held->Motion, seed);
        held->Shower->Start();
    });
}

CoinShower* CoinShower::Of(Element& layer)
{
    // The cast must name the exact type Install stored; user data of another type yields null.
    const auto* installation = std::any_cast<std::shared_ptr<Installation>>(&layer.UserData());
    return installation && *installation ? (*installation)->Shower.get() : nullptr;
}

CoinShower::CoinShower(Key, Element& layer, Element& screenRoot, std::shared_ptr<MotionTokens> motion,
                       uint64_t seed)
    : _layer(&layer), _screenRoot(screenRoot.weak_from_this()), _motion(std::move(motion)), _rng(seed)
{
}

CoinShower::~CoinShower()
{
    // The listener sits on the screen root, which can outlive the layer, and it captures this.
    StopListening();
}

void CoinShower::Start()
{
    const auto screen = _screenRoot.lock();
    if (!screen) return;
    _layoutListener = screen->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) {
            const std::size_t before = _signals.size();
            Rescan();
            // Only growth of the list resets the count. With a limit of 2, the third quiet pass in
            // a row ends the rescans, while polling goes on with the last list.
            if (_signals.size() > before) {
                _quietPasses = 0;
                return;
            }
            if (++_quietPasses > QuietPassLimit) StopListening();
        });
    Rescan();
    // The layer owns this shower, so its item never outlives it.
    _layer->Schedule().Execute([this] { Poll(); }).Every(WholeMs(_motion->InstantMs()));
}

void CoinShower::Rescan()
{
    _signals.clear();
    Collect(_screenRoot.lock().get());
}

void CoinShower::Collect(Element* element)
{
    // Skipping the coin layer keeps its coins out of the walk.
    if (element == nullptr || element == _layer) return;
    if (IsMark(*element)) _signals.push_back(element->weak_from_this());
    for (const auto& child : element->Children())
        Collect(child.get());
}

bool CoinShower::IsMark(const Element& element)
{
    return std::any_of(element.Classes().begin(), element.Classes().end(), [](const std::string& name) {
        return name == ReadoutMark || EndsWith(name, WashMarkSuffix);
    });
}

void CoinShower::Poll()
{
    // Fire may add coins but never changes the watched list; copy anyway so it could.
    const auto watched = _signals;
    for (const auto& weak : watched) {
        const auto element = weak.lock();
        if (!element || !element->IsAttached()) continue;
        const auto tier = TierOf(*element);
        if (!tier) {
            // Clearing the mark once the classes are gone lets the element's next celebration fire
            // again.
            SetLit(*element, false);
            continue;
        }
        if (IsLit(*element)) continue;
        // Marked before firing, so a celebration spanning many polls asks for coins once, even if
        // Fire turns it down.
        SetLit(*element, true);
        Fire(*tier);
    }
}

std::optional<HeatTier> CoinShower::TierOf(const Element& element)
{
    if (element.HasClass("is-wash-max")) return HeatTier::Max;
    if (element.HasClass("is-wash-high")) return HeatTier::High;
    if (element.HasClass("is-wash-mid")) return HeatTier::Mid;
    // A readout keeps its tier class after the celebration ends, so that class counts only
    // together with the celebrating one.
    if (!element.HasClass(CelebrationLadder::CelebratingClass)) return std::nullopt;
    if (element.HasClass(MultiplierHeat::ClassOf(HeatTier::Max))) return HeatTier::Max;
    if (element.HasClass(MultiplierHeat::ClassOf(HeatTier::High))) return HeatTier::High;
    if (element.HasClass(MultiplierHeat::ClassOf(HeatTier::Mid))) return HeatTier::Mid;
    return std::nullopt;
}

float CoinShower::FallMs(HeatTier tier) const
{
    switch (tier) {
    case HeatTier::Mid:
        return _motion->SlowMs();
    case HeatTier::High:
    case HeatTier::Max:
        return _motion->CelebrateMs();
    case HeatTier::Low:
        break;
    }
    return 0;
}

float CoinShower::HoldMs(HeatTier tier) const
{
    switch (tier) {
    case HeatTier::Mid:
        return _motion->NormalMs();
    case HeatTier::High:
        return _motion->SlowMs();
    case HeatTier::Max:
        return _motion->CelebrateMs();
    case HeatTier::Low:
        break;
    }
    return 0;
}

void CoinShower::Fire(HeatTier tier)
{
    // A win usually lights both a readout and a wash; the first one found starts the burst and the
    // other is dropped here.
    if (_busy || !IsHeatTier(tier)) return;
    const int32_t count = Coins[static_cast<std::size_t>(tier)];
    if (count < 1) return;
    const float w = _layer->Resolved().Width();
    const float h = _layer->Resolved().Height();
    if (!(w > 0) || !(h > 0)) return;
    const float fall = FallMs(tier);
    const float hold = HoldMs(tier);
    if (!(fall > 0)) return;

    _busy = true;
    // The last coin starts before hold has passed, so fall plus hold covers the whole burst.
    _layer->Schedule().Execute([this] { _busy = false; }).StartingIn(WholeMs(fall) + WholeMs(hold));

    const float entry = EntryShare * h;
    const std::string tierClass = std::string(CoinTierPrefix) + std::string(HeatTierName(tier));
    Element* layer = _layer;
    for (int32_t i = 0; i < count; ++i) {
        auto coin = std::make_shared<CoinElement>();
        coin->AddClass(CoinClass);
        coin->AddClass(tierClass);
        coin->Style().SetPosition(Platform::Ui::Position::Absolute);

        const double r = _rng.NextDouble();
        // Simplifies to (i + r) / count, one random spot per equal column: with 12 coins, coin 3
        // lands between 0.25 and 0.33 of the width.
        const double slot = (i + kHalf) / count + (r - kHalf) / count;
        coin->Style().SetLeft(Length::Px(static_cast<float>(w * std::clamp(slot, 0.0, 1.0))));
        coin->Style().SetTop(Length::Px(0));
        coin->Style().SetTranslate(Length::Px(0), Length::Px(-entry));
        layer->Add(coin);

        // Four draws per coin, in the order place, drift, spin size, spin direction; reordering
        // them changes what a given seed produces. On a 1000 px width the drift stays within 120
        // px either way.
        const auto drift = static_cast<float>(w * (_rng.NextDouble() - kHalf) * kBothWays * DriftShare);
        auto spin = static_cast<float>(SpinMinDeg + SpinRangeDeg * _rng.NextDouble());
        if (_rng.NextDouble() < kHalf) spin = -spin;

        // Starts are spread evenly over hold: 600 ms and 12 coins give one every 50 ms, the last
        // at 550.
        const int64_t delay = WholeMs(hold * static_cast<float>(i) / static_cast<float>(count));
        CoinElement* falling = coin.get();
        // The landing place is set from a scheduled item, after the start place above, so there is
        // a change of style to animate.
        falling->Schedule()
            .Execute([falling, drift, spin, h, entry] {
                falling->Style().SetTranslate(Length::Px(drift), Length::Px(h + entry));
                falling->Style().SetRotate(spin);
            })
            .StartingIn(delay);
        // Removal counts from the coin's own delay and leaves NormalMs spare after the fall. The
        // weak pointer and parent check cover a coin that has already gone.
        layer->Schedule()
            .Execute([layer, weak = std::weak_ptr<Element>(coin)] {
                if (const auto done = weak.lock(); done && done->Parent() == layer) layer->Remove(*done);
            })
            .StartingIn(WholeMs(fall) + delay + WholeMs(_motion->NormalMs()));
    }
}

bool CoinShower::IsLit(const Element& element) const
{
    return std::any_of(_lit.begin(), _lit.end(),
                       [&](const auto& weak) { return weak.lock().get() == &element; });
}

void CoinShower::SetLit(Element& element, bool lit)
{
    // Erasing first also prunes dead entries and prevents duplicates when the element is added
    // again.
    std::erase_if(_lit, [&](const auto& weak) {
        const auto held = weak.lock();
        return !held || held.get() == &element;
    });
    if (lit) _lit.push_back(element.weak_from_this());
}

void CoinShower::StopListening()
{
    // Zero means not listening, so repeated calls, including the destructor's, do nothing.
    if (_layoutListener == 0) return;
    if (const auto screen = _screenRoot.lock()) screen->UnregisterCallback(_layoutListener);
    _layoutListener = 0;
}

} // namespace Casino::Client::Feel
