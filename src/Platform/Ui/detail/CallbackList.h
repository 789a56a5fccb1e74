#pragma once

namespace Platform::Ui::detail {

struct CallbackList
{
};

}  // namespace Platform::Ui::detail
