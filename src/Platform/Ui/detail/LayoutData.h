#pragma once

namespace Platform::Ui::detail {

struct LayoutData
{
};

}  // namespace Platform::Ui::detail
