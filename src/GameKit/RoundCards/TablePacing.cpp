#include "GameKit/RoundCards/TablePacing.h"

#include "Feel/Motion/MotionTokens.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::RoundCards {

int64_t TablePacing::Ms(const Client::Feel::MotionTokens* motion, Token token)
{
    if (motion == nullptr) return 1;
    const float ms = (motion->*token)();
    return std::isfinite(ms) ? std::max<int64_t>(1, static_cast<int64_t>(ms)) : 1;
}

void TablePacing::Later(Platform::Ui::Element* root, Platform::LifetimeWatch life, int64_t ms,
                        std::function<void()> fn)
{
    if (root == nullptr) return;
    // The scheduler drops the item with its element; the watch covers a screen gone before that.
    root->Schedule()
        .Execute([life = std::move(life), fn = std::move(fn)] {
            if (!life.Ended()) fn();
        })
        .StartingIn(std::max<int64_t>(1, ms));
}

} // namespace Casino::Games::RoundCards
