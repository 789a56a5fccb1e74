#pragma once

namespace Platform::Ui::detail {

struct StyleData
{
};

}  // namespace Platform::Ui::detail
