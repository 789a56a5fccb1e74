/*
 * Keeps currency labels under a root element in step with the active currency. Paint walks the
 * tree and writes the text; Bind paints once, then repaints on currency changes and on layout
 * passes, which catch labels added later. Each Bind has its own shared binding, owned by the
 * handlers registered on the root.
 */
#include "Feel/Money/CurrencyGlyph.h"

#include "Feel/Money/Money.h"
#include "Models/Currencies.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Async/Event.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>

namespace Casino::Client::Feel {

namespace {

// One Bind: its currency subscription lives until the root leaves its panel, its layout
// listener until three quiet passes. The root's own handlers hold it, so it dies with the root.
struct GlyphBinding
{
    std::weak_ptr<Platform::Ui::Element> Root;
    Platform::Subscription CurrencyChanged;
    Platform::Ui::CallbackId DetachId = 0;
    Platform::Ui::CallbackId LayoutId = 0;
    int QuietPasses = 0;
};

} // namespace

int CurrencyGlyph::Paint(Platform::Ui::Element* root)
{
    if (root == nullptr) return 0;
    const std::string text =
        Net::DemoRouting::IsActive() ? std::string(Money::kCreditsWord) : Models::Currencies::ActiveSymbol();
    int written = 0;
    root->Walk([&](Platform::Ui::Element& e) {
        auto* label = dynamic_cast<Platform::Ui::Label*>(&e);
        // Both the type and the class must match, so another kind of element carrying the class is
        // left alone.
        if (label == nullptr || !label->HasClass(kLabelClass)) return;
        label->SetText(text);
        ++written;
    });
    return written;
}

void CurrencyGlyph::Bind(Platform::Ui::Element* root)
{
    if (root == nullptr) return;
    Paint(root);

    auto binding = std::make_shared<GlyphBinding>();
    // Held weakly because the root's handlers own the binding; a strong pointer would close a
    // cycle and keep both alive.
    binding->Root = root->weak_from_this();
    std::weak_ptr<GlyphBinding> weakBinding = binding;

    // The binding owns this subscription, so the callback captures it weakly to avoid a binding
    // that keeps itself alive.
    binding->CurrencyChanged = Models::Currencies::Changed.Subscribe([weakBinding] {
        const auto b = weakBinding.lock();
        if (!b) return;
        if (const auto r = b->Root.lock()) Paint(r.get());
    });

    binding->DetachId = root->RegisterCallback<Platform::Ui::DetachFromPanelEvent>(
        [root, binding](Platform::Ui::DetachFromPanelEvent&) {
            binding->CurrencyChanged.Reset();
            root->UnregisterCallback(binding->DetachId);
        });

    binding->LayoutId = root->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [root, binding](Platform::Ui::GeometryChangedEvent&) {
            if (Paint(root) > 0) {
                binding->QuietPasses = 0;
                return;
            }
            // Only passes in a row count: label counts of 0, 0, 2, 0, 0, 0 stop the listener at
            // the sixth pass, because the third resets the counter.
            if (++binding->QuietPasses >= kQuietPassLimit) root->UnregisterCallback(binding->LayoutId);
        });
}

} // namespace Casino::Client::Feel
