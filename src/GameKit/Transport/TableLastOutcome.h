#pragma once

#include "Json/JsonValue.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Casino::Models {
struct GameHistoryPage;
}

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Games::Table {

// The outcome a round table shows before its first live round: that of the newest settled bet in
// the game's history. Stateless.
class TableLastOutcome
{
public:
    using Handler = std::function<void(const Net::JsonValue&)>;

    // The outcome of the first entry that is not open and carries one; none when no entry does.
    [[nodiscard]] static std::optional<Net::JsonValue> Of(const Models::GameHistoryPage& page);
    // Reads the newest history page of `limit` bets and hands over Of's outcome, while the owner
    // lives. A failed read, or a page without one, answers nothing.
    static void Fetch(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api, std::string slug,
                      int32_t limit, Handler onOutcome);

private:
    [[nodiscard]] static Platform::Task<> FetchAsync(Platform::LifetimeWatch owner,
                                                     std::shared_ptr<Net::ApiClient> api, std::string slug,
                                                     int32_t limit, Handler onOutcome);
};

} // namespace Casino::Games::Table
