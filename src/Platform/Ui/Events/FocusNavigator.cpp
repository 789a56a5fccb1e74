/*
 * Chooses where keyboard or pad navigation sends the focus, as a query that moves nothing itself.
 * Find gathers the candidates afresh on each call, so no state is kept between calls. Next and
 * Previous walk that list as a ring, while the four directions score candidates by the position of
 * their centres and fall back to list order when the current element has no finite geometry.
 */
#include "Platform/Ui/Events/FocusNavigator.h"

#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Ui {

namespace {

// Sideways distance counts more than distance ahead, so the candidate straight ahead wins
// over a nearer one far off to the side.
constexpr float kCrossAxisWeight = 2.0f;
// A centre must lie at least this far ahead to count as lying in that direction.
constexpr float kAheadEpsilon = 0.5f;

void Collect(Element& element, std::vector<Element*>& out)
{
    const ComputedStyle& style = element.Computed();
    // A hidden element ends the walk for its whole subtree, whereas a disabled or unfocusable one
    // is only left out and its children are still visited.
    if (style.Display == Display::None || style.Visibility == Visibility::Hidden) return;
    if (element.Focusable() && element.EnabledInHierarchy()) out.push_back(&element);
    for (std::size_t i = 0; i < element.ChildCount(); ++i)
        Collect(*element.ChildAt(i), out);
}

bool IsFinite(const Rect& r)
{
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

// Laid out (no NaN size) and placed somewhere finite on the panel.
bool HasGeometry(const Element& e)
{
    return IsFinite(e.Layout()) && IsFinite(e.WorldBound());
}

Vec2 DirectionVector(NavigationDirection direction)
{
    switch (direction) {
    case NavigationDirection::Left:
        return {-1, 0};
    case NavigationDirection::Right:
        return {1, 0};
    case NavigationDirection::Up:
        return {0, -1};
    case NavigationDirection::Down:
        return {0, 1};
    default:
        return {0, 0};
    }
}

bool Forward(NavigationDirection direction)
{
    return direction == NavigationDirection::Next || direction == NavigationDirection::Down ||
           direction == NavigationDirection::Right;
}

} // namespace

std::vector<Element*> FocusNavigator::Candidates(Element& root)
{
    std::vector<Element*> all;
    Collect(root, all);
    return all;
}

Element* FocusNavigator::Find(Element& root, Element* current, NavigationDirection direction)
{
    if (direction == NavigationDirection::None) return nullptr;
    const std::vector<Element*> all = Candidates(root);
    if (all.empty()) return nullptr;
    const auto at = std::find(all.begin(), all.end(), current);
    // This also covers a current element that has stopped being a candidate, for example one just
    // disabled.
    if (at == all.end()) return Forward(direction) ? all.front() : all.back();
    const std::size_t index = static_cast<std::size_t>(at - all.begin());
    const std::size_t count = all.size();

    if (direction == NavigationDirection::Next) return all[(index + 1) % count];
    // Adding count first keeps the unsigned index from going below zero: with 3 candidates, index
    // 0 gives (0 + 3 - 1) % 3 = 2, the last.
    if (direction == NavigationDirection::Previous) return all[(index + count - 1) % count];

    if (!HasGeometry(*current)) {
        // Before layout: the directions step through tree order without wrapping.
        if (Forward(direction)) return index + 1 < count ? all[index + 1] : nullptr;
        return index > 0 ? all[index - 1] : nullptr;
    }
    const Vec2 axis = DirectionVector(direction);
    const Vec2 origin = current->WorldBound().Center();
    Element* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (Element* candidate : all) {
        if (candidate == current) continue;
        if (!HasGeometry(*candidate)) continue;
        const Vec2 delta = candidate->WorldBound().Center() - origin;
        const float ahead = delta.X * axis.X + delta.Y * axis.Y;
        if (ahead < kAheadEpsilon) continue;
        const float across = std::abs(delta.X * axis.Y - delta.Y * axis.X);
        // Moving Right, a centre offset by (100, 0) scores 100 and one offset by (40, 40) scores
        // 40 + 2 * 40 = 120, so the first wins although it is farther away.
        const float score = ahead + kCrossAxisWeight * across;
        // The strict comparison lets the earlier candidate in tree order win a tie.
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

} // namespace Platform::Ui
