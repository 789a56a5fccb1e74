/*
 * Keeps one shared table from host elements to the balls mounted on them. Mount, On and Unmount
 * look balls up through Recorded, which accepts an entry only while the ball is alive and still
 * sits in that host. Mounting twice therefore reuses the ball, while a ball that was destroyed or
 * moved elsewhere is replaced by a new one on the next mount.
 */
#include "GameArt/Shared/DrawBall.h"

#include "GameArt/Shared/DrawBallElement.h"
#include "Platform/Ui/Documents/WeakElementTable.h"

namespace Casino::Games::Shared {

using Platform::Ui::Element;

namespace {

Platform::Ui::WeakElementTable<std::weak_ptr<DrawBallElement>>& Bound()
{
    static Platform::Ui::WeakElementTable<std::weak_ptr<DrawBallElement>> bound;
    return bound;
}

// A ball counts as mounted only while it is still inside its host (as a child of the host or of
// the host's content container, where Insert puts it).
bool IsChildOf(const DrawBallElement& ball, Element& host)
{
    const Element* parent = ball.Parent();
    return parent && (parent == &host || parent == host.ContentContainer());
}

std::shared_ptr<DrawBallElement> Recorded(Element& host)
{
    const auto* entry = Bound().Get(host);
    if (!entry) return nullptr;
    auto ball = entry->lock();
    return ball && IsChildOf(*ball, host) ? ball : nullptr;
}

} // namespace

std::shared_ptr<DrawBallElement> DrawBall::Mount(Element* host, std::string_view className, DrawBallFace face)
{
    if (!host) return nullptr;
    // A reused ball keeps the classes it has; className counts only for a new one.
    if (auto ball = Recorded(*host)) {
        ball->SetFace(face);
        return ball;
    }
    auto ball = std::make_shared<DrawBallElement>();
    ball->SetFace(face);
    if (!className.empty()) ball->AddClass(className);
    host->Insert(0, ball);
    Bound().Set(*host, ball);
    return ball;
}

std::shared_ptr<DrawBallElement> DrawBall::Mount(Element* host, DrawBallFace face, std::string_view className)
{
    return Mount(host, className, face);
}

std::shared_ptr<DrawBallElement> DrawBall::On(Element* host)
{
    return host ? Recorded(*host) : nullptr;
}

void DrawBall::SetFace(Element* host, DrawBallFace face)
{
    if (const auto ball = On(host)) ball->SetFace(face);
}

void DrawBall::Unmount(Element* host)
{
    if (!host) return;
    // Looked up before the entry goes, since Recorded finds nothing afterwards. The removal goes
    // through the ball's own parent, which may be the content container rather than the host.
    const auto ball = Recorded(*host);
    Bound().Remove(*host);
    if (ball && ball->Parent()) ball->Parent()->Remove(*ball);
}

std::size_t DrawBall::BoundCount()
{
    return Bound().Count();
}

void DrawBall::ResetForTests()
{
    Bound().Clear();
}

} // namespace Casino::Games::Shared
