/*
 * Looks up, mounts and removes the gem drawing of a host element through one process-wide map.
 * Both sides of an entry are weak, so the map keeps neither the host nor the drawing alive. Mount,
 * Set and Unmount go through Of, which accepts an entry only while its gem still has that host as
 * parent.
 */
#include "Games/Diamonds/DiamondsGems.h"

#include <map>
#include <string>

namespace Casino::Games::Diamonds {

namespace {

using Bound =
    std::map<std::weak_ptr<Platform::Ui::Element>, std::weak_ptr<DiamondsGemArt>, std::owner_less<>>;

// Keys compare by ownership, not by address, so an expired host keeps its place in the order and
// can still be erased.
Bound& Map()
{
    static Bound bound;
    return bound;
}

void Prune()
{
    Bound& bound = Map();
    for (auto it = bound.begin(); it != bound.end();)
        it = it->first.expired() ? bound.erase(it) : std::next(it);
}

} // namespace

std::shared_ptr<DiamondsGemArt> DiamondsGems::Of(Platform::Ui::Element* host)
{
    if (host == nullptr) return nullptr;
    const auto found = Map().find(host->Self());
    if (found == Map().end()) return nullptr;
    std::shared_ptr<DiamondsGemArt> gem = found->second.lock();
    return gem && gem->Parent() == host ? gem : nullptr;
}

std::shared_ptr<DiamondsGemArt> DiamondsGems::Mount(Platform::Ui::Element* host, std::string_view className,
                                                    int32_t gem)
{
    if (host == nullptr) return nullptr;
    if (std::shared_ptr<DiamondsGemArt> mounted = Of(host)) {
        mounted->SetGem(gem);
        return mounted;
    }
    Prune();
    auto made = std::make_shared<DiamondsGemArt>();
    if (!className.empty()) made->AddClass(std::string(className));
    made->SetGem(gem);
    host->Insert(0, made);
    Map()[host->Self()] = made;
    return made;
}

void DiamondsGems::Set(Platform::Ui::Element* host, int32_t gem)
{
    if (std::shared_ptr<DiamondsGemArt> mounted = Of(host)) mounted->SetGem(gem);
}

void DiamondsGems::Unmount(Platform::Ui::Element* host)
{
    if (host == nullptr) return;
    // Looked up before the erase, since Of would find nothing after it.
    std::shared_ptr<DiamondsGemArt> mounted = Of(host);
    Map().erase(host->Self());
    if (mounted) host->Remove(*mounted);
}

} // namespace Casino::Games::Diamonds
