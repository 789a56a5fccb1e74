/*
 * Ties a panel's lifetime to the component's live state. Show and Hide do the work for both the
 * enable hooks and SetDocument, and either can be called repeatedly without harm.
 */
#include "Platform/Host/DocumentView.h"

#include "Platform/Host/Application.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <utility>

namespace Platform::Host {

void DocumentView::SetDocument(std::shared_ptr<const Ui::UiDocument> document, int sortingOrder)
{
    // The old panel goes before the fields change, since Show returns early while a root exists.
    Hide();
    _document = std::move(document);
    _sortingOrder = sortingOrder;
    if (IsActiveAndEnabled()) Show();
}

void DocumentView::OnEnable()
{
    Show();
}

void DocumentView::OnDisable()
{
    Hide();
}

void DocumentView::Show()
{
    Application* app = Application::Current();
    // With no application the document stays stored, and the next enable or SetDocument tries
    // again.
    if (_root || !_document || app == nullptr) return;
    _panel = app->Ui().CreatePanel(_sortingOrder);
    _root = _document->Instantiate(_panel->Root());
    _root->Style().SetFlexGrow(1.0f);
}

void DocumentView::Hide()
{
    if (_panel) {
        // The UI may already be gone when the application shuts down around us.
        if (Application* app = Application::Current()) app->Ui().RemovePanel(*_panel);
    }
    _panel.reset();
    _root.reset();
}

} // namespace Platform::Host
