#pragma once

#include "Platform/Async/Lifetime.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
}
namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Client::Framework {

// A game screen's toasts: "toast" (plus a modifier such as "toast--win") holding "toast__icon"
// and "toast__content" with "toast__title" and "toast__body", appended to the host. It shows a
// frame later, stands three celebrate times and leaves after the normal time; several may stand
// at once. Nothing without a host or motion timings; nothing runs once the owner has gone.
class GameToasts
{
public:
    void Bind(Platform::Ui::Element* host, std::shared_ptr<const Feel::MotionTokens> motion);

    void Show(std::string_view title, std::string_view body, std::string_view modifier = {});

private:
    Platform::Ui::Element* _host = nullptr;
    std::shared_ptr<const Feel::MotionTokens> _motion;
    Platform::Lifetime _life;
};

} // namespace Casino::Client::Framework
