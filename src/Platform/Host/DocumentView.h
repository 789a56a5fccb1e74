#pragma once

#include "Platform/Host/Component.h"

#include <memory>

namespace Platform::Ui {
class Panel;
class TemplateContainer;
class UiDocument;
} // namespace Platform::Ui

namespace Platform::Host {

// Shows a layout document on a full-screen panel of its own while the component is live: the
// document is instantiated into a new panel of the running application's UI on enable (the
// root grows to fill the panel) and the panel is removed on disable. Main thread.
class DocumentView final : public Component
{
public:
    // Shows the document at once when live; null shows nothing.
    void SetDocument(std::shared_ptr<const Ui::UiDocument> document, int sortingOrder = 0);
    [[nodiscard]] const std::shared_ptr<const Ui::UiDocument>& Document() const { return _document; }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    // The instantiated document; null while it is not shown.
    [[nodiscard]] const std::shared_ptr<Ui::TemplateContainer>& Root() const { return _root; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Hide();

    std::shared_ptr<const Ui::UiDocument> _document;
    std::shared_ptr<Ui::Panel> _panel;
    std::shared_ptr<Ui::TemplateContainer> _root;
    int _sortingOrder = 0;
};

} // namespace Platform::Host
