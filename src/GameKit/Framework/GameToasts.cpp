/*
 * Puts short-lived messages on a host element. Show attaches the finished toast without its
 * visible class, then leaves three timers to reveal, hide and remove it. Bind has to come first,
 * since Show does nothing until it has both a host and motion timings.
 */
#include "GameKit/Framework/GameToasts.h"

#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Casino::Client::Framework {

void GameToasts::Bind(Platform::Ui::Element* host, std::shared_ptr<const Feel::MotionTokens> motion)
{
    _host = host;
    _motion = std::move(motion);
}

void GameToasts::Show(std::string_view title, std::string_view body, std::string_view modifier)
{
    if (_host == nullptr || !_motion) return;
    auto toast = std::make_shared<Platform::Ui::Element>();
    toast->AddClass("toast");
    if (!modifier.empty()) toast->AddClass(modifier);
    auto icon = std::make_shared<Platform::Ui::Element>();
    icon->AddClass("toast__icon");
    auto content = std::make_shared<Platform::Ui::Element>();
    content->AddClass("toast__content");
    auto titleLabel = std::make_shared<Platform::Ui::Label>(std::string(title));
    titleLabel->AddClass("toast__title");
    auto bodyLabel = std::make_shared<Platform::Ui::Label>(std::string(body));
    bodyLabel->AddClass("toast__body");
    content->Add(titleLabel);
    content->Add(bodyLabel);
    toast->Add(icon);
    toast->Add(content);
    _host->Add(toast);

    const auto celebrate = static_cast<int64_t>(_motion->CelebrateMs());
    const auto normal = static_cast<int64_t>(_motion->NormalMs());
    // With a celebrate time of 600 and a normal time of 200, the toast hides at 1800 and is
    // removed at 2000. The floors cover zero timings: hiding at 1 and removal at 2 keep their
    // order.
    const int64_t stand = std::max<int64_t>(3 * celebrate, 1);
    const int64_t gone = std::max<int64_t>(3 * celebrate + normal, 2);
    // The timers hold the toast weakly, so they don't keep it alive once its tree is gone; a late
    // callback then does nothing.
    std::weak_ptr<Platform::Ui::Element> weak = toast;
    ScreenTimers::Later(_host, _life.Watch(), 1, [weak] {
        if (auto alive = weak.lock()) alive->AddClass("is-visible");
    });
    ScreenTimers::Later(_host, _life.Watch(), stand, [weak] {
        if (auto alive = weak.lock()) alive->RemoveClass("is-visible");
    });
    ScreenTimers::Later(_host, _life.Watch(), gone, [weak] {
        if (auto alive = weak.lock()) alive->RemoveFromHierarchy();
    });
}

} // namespace Casino::Client::Framework
