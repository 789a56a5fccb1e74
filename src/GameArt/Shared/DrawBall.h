#pragma once

#include "GameArt/Shared/DrawBallFace.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::Shared {

class DrawBallElement;

// Mounts at most one DrawBallElement on a host element (as its first child, so the host's own
// content, usually the number, draws over it) and changes or removes it. The registry holds
// hosts and balls weakly. UI thread only.
class DrawBall
{
public:
    // The ball already mounted on host (still its child) with its face set; otherwise a new ball
    // with the face and the class (when not empty), inserted as host's first child and recorded.
    // Null without a host.
    static std::shared_ptr<DrawBallElement> Mount(Platform::Ui::Element* host,
                                                  std::string_view className = {},
                                                  DrawBallFace face = DrawBallFace::Socket);
    // The same, with the face first.
    static std::shared_ptr<DrawBallElement> Mount(Platform::Ui::Element* host, DrawBallFace face,
                                                  std::string_view className = {});
    // The host's mounted ball while it is still the host's child, else null.
    [[nodiscard]] static std::shared_ptr<DrawBallElement> On(Platform::Ui::Element* host);
    // Sets the face of the host's mounted ball, if any.
    static void SetFace(Platform::Ui::Element* host, DrawBallFace face);
    // Forgets the host and takes its ball out of it when it is still there.
    static void Unmount(Platform::Ui::Element* host);

    // Hosts with a recorded ball (live hosts only).
    [[nodiscard]] static std::size_t BoundCount();
    static void ResetForTests();
};

} // namespace Casino::Games::Shared
