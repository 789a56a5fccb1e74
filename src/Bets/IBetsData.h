#pragma once

#include "Bets/BetRecord.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Bets {

// What the Bets tab reads: the listed bets across games, the game filters and the paging.
// Callbacks run on the main thread. Main thread only.
class IBetsData
{
public:
    using Done = std::function<void(bool)>;

    virtual ~IBetsData() = default;

    [[nodiscard]] virtual const std::vector<BetRecord>& Rows() const = 0;
    [[nodiscard]] virtual const std::vector<BetsFilter>& Filters() const = 0;
    [[nodiscard]] virtual const std::optional<std::string>& SelectedSlug() const = 0;
    [[nodiscard]] virtual bool MoreAvailable() const = 0;
    // Money wire texts ("0.0000") of the listed rows.
    [[nodiscard]] virtual const std::string& StakedTotal() const = 0;
    [[nodiscard]] virtual const std::string& ReturnedTotal() const = 0;
    // The games whose first page could not be read.
    [[nodiscard]] virtual const std::vector<std::string>& Unavailable() const = 0;
    // Reads the catalogue and every game's first page; a call while busy is ignored.
    virtual void Load(Done done) = 0;
    // None or empty selects every game.
    virtual void Select(std::optional<std::string_view> slug) = 0;
    // Reads older pages until 15 more rows are listed (at most 6 reads).
    virtual void LoadMore(Done done) = 0;
};

} // namespace Casino::Bets
