/*
 * Dresses a game screen by finding its parts through their style classes. Ribbon and Frame act at
 * once on what the tree holds, while the gloss walk waits for layout changes of the screen root.
 */
#include "Feel/Dress/GameDress.h"

#include "Feel/Dress/ControlGloss.h"
#include "Feel/Dress/GameRibbon.h"
#include "Feel/Dress/StageFrame.h"
#include "Feel/Dress/TextElements.h"
#include "Feel/Motion/CoinShower.h"

#include <typeinfo>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Element;

// The title is looked for among the header's children, grandchildren and great-grandchildren.
constexpr int kTitleSearchDepth = 3;

// The name must be longer than the suffix: "slots__title" matches, but "__title" alone or
// "slots__title-bar" does not.
bool IsTitle(const Element& e)
{
    if (!TextElements::IsText(e)) return false;
    for (const std::string& c : e.Classes())
        if (c.size() > GameDress::TitleSuffix.size() && c.ends_with(GameDress::TitleSuffix)) return true;
    return false;
}

// Depth-first in child order, so a title nested in an earlier child wins over a later sibling.
// Ribbon starts at depth 1, and depth 3 is tested but not descended from.
Element* FindTitle(const Element& parent, int depth)
{
    for (const auto& child : parent.Children()) {
        const Element& element = *child;
        if (typeid(element) == typeid(GameRibbon)) continue;
        if (IsTitle(*child)) return child.get();
        if (depth < kTitleSearchDepth)
            if (Element* found = FindTitle(*child, depth + 1)) return found;
    }
    return nullptr;
}

} // namespace

void GameDress::Apply(Element* layerRoot, Element* screenRoot)
{
    if (!layerRoot || !screenRoot) return;
    Ribbon(screenRoot);
    Frame(screenRoot);
    ControlGloss::AdoptWhenReady(screenRoot, QuietPasses);
    CoinShower::Install(layerRoot, screenRoot);
}

void GameDress::Ribbon(Element* screenRoot)
{
    if (!screenRoot) return;
    Element* header = screenRoot->Q<Element>({}, HeaderClass);
    if (!header) return;
    Element* title = FindTitle(*header, 1);
    if (!title) return;
    const std::string* text = TextElements::TextOf(*title);
    Element* parent = title->Parent();
    // An existing ribbon beside the title makes a repeated call do nothing.
    if (!text || text->empty() || !parent || parent->ChildOfExactType<GameRibbon>()) return;
    // Inserting at the title's own index pushes the title one place back, behind the ribbon.
    parent->Insert(static_cast<std::size_t>(parent->IndexOf(*title)), std::make_shared<GameRibbon>(*text));
    title->AddClass(DressedTitleClass);
}

void GameDress::Frame(Element* screenRoot)
{
    if (!screenRoot) return;
    if (Element* stage = screenRoot->Q<Element>({}, StageClass)) (void)StageFrame::In(stage);
}

} // namespace Casino::Client::Feel
