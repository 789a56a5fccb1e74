#include "Feel/Motion/CelebrationLadder.h"

#include "Feel/Motion/MultiplierHeat.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/ArgumentException.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Element;

constexpr double kHalf = 0.5;

// Whole milliseconds for a scheduler delay (the tokens are float milliseconds).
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

std::shared_ptr<const MotionTokens> Required(std::shared_ptr<const MotionTokens> motion)
{
    if (!motion) throw Platform::ArgumentNullException("motion");
    return motion;
}

std::weak_ptr<Element> WeakOf(Element* element)
{
    return element ? element->weak_from_this() : std::weak_ptr<Element>();
}

} // namespace

CelebrationLadder::CelebrationLadder(Element* sparkLayer, Element* wash,
                                     std::shared_ptr<const MotionTokens> motion)
    : CelebrationLadder(sparkLayer, wash, std::move(motion), ClockSeed())
{
}

CelebrationLadder::CelebrationLadder(Element* sparkLayer, Element* wash,
                                     std::shared_ptr<const MotionTokens> motion, uint64_t seed)
    : _sparkLayer(WeakOf(sparkLayer)), _wash(WeakOf(wash)), _motion(Required(std::move(motion))),
      _scatter(std::make_unique<Platform::Random>(seed))
{
    // The wash repaints the whole screen on every frame of its fades, and the sparks fly over it:
    // both are composed over a copy of the table beneath rather than the table composed again.
    if (wash != nullptr) wash->SetKeepsBeneath(true);
}

float CelebrationLadder::HoldMs(HeatTier tier) const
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
    return _motion->FastMs();
}

void CelebrationLadder::PlayThrough(std::shared_ptr<GameFeedback> feedback)
{
    _feedback = feedback ? std::move(feedback) : GameFeedback::App();
}

void CelebrationLadder::Fire(HeatTier tier, Element* readout)
{
    const float hold = HoldMs(tier);

    if (readout != nullptr) {
        MultiplierHeat::ApplyTier(readout, tier);
        readout->AddClass(CelebratingClass);
        // The tier class stays; only the celebration ends.
        readout->Schedule()
            .Execute([readout] { readout->RemoveClass(CelebratingClass); })
            .StartingIn(WholeMs(hold));
    }

    _feedback->VibrateWin(tier);
    _feedback->PlayWin(tier);

    if (tier != HeatTier::Low) Wash(tier, hold);
    EmitSparks(tier, readout, hold);
}

void CelebrationLadder::Wash(HeatTier tier, float holdMs)
{
    const auto wash = _wash.lock();
    if (!wash) return;
    const std::string tierClass = std::string(WashTierPrefix) + std::string(HeatTierName(tier));
    wash->AddClass(WashingClass);
    wash->AddClass(tierClass);
    Element* layer = wash.get();
    layer->Schedule()
        .Execute([layer, tierClass] {
            layer->RemoveClass(WashingClass);
            layer->RemoveClass(tierClass);
        })
        .StartingIn(WholeMs(holdMs));
}

void CelebrationLadder::EmitSparks(HeatTier tier, Element* readout, float holdMs)
{
    const auto layer = _sparkLayer.lock();
    if (!layer || !(holdMs > 0) || !IsHeatTier(tier)) return;
    const auto index = static_cast<std::size_t>(tier);
    const int32_t count = SparkCount[index];
    if (count <= 0) return;
    const float spread = SparkSpread[index];

    const Element& anchor = readout != nullptr ? *readout : *layer;
    const float reach = spread * anchor.Resolved().Width();
    if (!(reach > 0)) return;

    const double step = 2.0 * std::numbers::pi / count;
    const double jitter = std::numbers::pi / count;
    const std::string tierClass = std::string(SparkTierPrefix) + std::string(HeatTierName(tier));
    const int64_t lifeMs = WholeMs(holdMs) + WholeMs(_motion->NormalMs());
    Element* host = layer.get();

    for (int32_t i = 0; i < count; ++i) {
        auto spark = std::make_shared<Element>();
        spark->AddClass(SparkClass);
        spark->AddClass(tierClass);
        spark->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        host->Add(spark);

        const double a = _scatter->NextDouble();
        const double b = _scatter->NextDouble();
        const double distance = reach * (SparkNearShare + (1.0 - SparkNearShare) * b);
        const double angle = i * step + jitter * (a - kHalf);
        const auto dx = static_cast<float>(std::cos(angle) * distance);
        const auto dy = static_cast<float>(std::sin(angle) * distance);

        // Fired from a server event, between frames, a spark sent off in the next frame's due
        // items would first be styled where it lands (a frame runs its items before it styles)
        // and never fly: it is styled once where it starts, then sent off a frame later.
        Element* flying = spark.get();
        flying->Schedule().Execute([flying, dx, dy] {
            flying->Schedule().Execute([flying, dx, dy] {
                flying->Style().SetTranslate(Platform::Ui::Length::Px(dx), Platform::Ui::Length::Px(dy));
                flying->AddClass(SpentClass);
            });
        });
        // The layer removes the spark, so the removal never runs inside the spark's own item.
        host->Schedule()
            .Execute([host, weak = std::weak_ptr<Element>(spark)] {
                if (const auto done = weak.lock(); done && done->Parent() == host) host->Remove(*done);
            })
            .StartingIn(lifeMs);
    }
}

} // namespace Casino::Client::Feel
