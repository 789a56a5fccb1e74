#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Ui {
class Element;
}

namespace Casino::App {

// A stack of open sheets that the back key reaches first, oldest at the bottom. It owns no sheet:
// each sheet registers its root while it is open, with a dismiss function that answers true when
// the sheet closed itself and false when it must stay (a mandatory update). An entry whose root is
// gone or no longer on a panel is stale and dropped at the next change. The application's is
// ModalStack's; a game screen's context hands it one, so a test of a screen's sheet has a stack of
// its own. Main thread only, no locks.
class SheetStack
{
public:
    using DismissFunction = std::function<bool()>;

    // A null anchor or function is ignored. Registering one anchor twice makes two entries.
    void Register(Platform::Ui::Element* anchor, DismissFunction dismiss);
    // Removes every entry of the anchor, for a sheet that closed by another way (a button, the
    // scrim). A null anchor is ignored.
    void Unregister(const Platform::Ui::Element* anchor);
    // Offers the back key to the top sheet: false only when the stack is empty. A refusing sheet
    // stays and the key is still consumed; one that closes, or throws, leaves the stack.
    bool Dismiss();
    void Prune();

    // Live entries, stale ones included until the next prune.
    [[nodiscard]] std::size_t Count() const { return _entries.size(); }
    // The root of the top entry that is not stale; null when none.
    [[nodiscard]] Platform::Ui::Element* Top() const;

private:
    struct Entry
    {
        // Weak: a sheet destroyed without Unregister must not be kept alive by the stack.
        std::weak_ptr<Platform::Ui::Element> Anchor;
        DismissFunction Dismiss;
        // Identity across a dismiss function that registers or unregisters sheets itself.
        uint64_t Id = 0;
    };

    [[nodiscard]] static bool IsStale(const Entry& entry);

    std::vector<Entry> _entries;
    uint64_t _nextId = 0;
};

} // namespace Casino::App
