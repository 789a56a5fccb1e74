#pragma once

namespace Platform::Ui::detail {

struct PaintData
{
};

}  // namespace Platform::Ui::detail
