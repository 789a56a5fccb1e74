#include "ShellKit/SafeAreaRefresh.h"

#include "ShellKit/SafeArea.h"

namespace Casino::Shell {

std::optional<SafeAreaInsets> SafeAreaRefresh::Refresh(const Platform::Ui::Element* measureRoot, bool force)
{
    // 1. Measure (this also resizes the registered spacers).
    const SafeAreaInsets insets = SafeArea::Measure(measureRoot);
    // 2. Unchanged and not forced: nothing to write.
    if (!force && _everApplied && insets.Approximately(_applied)) return std::nullopt;
    // 3. The caller applies them; they count as applied from now on.
    _applied = insets;
    _everApplied = true;
    return insets;
}

} // namespace Casino::Shell
