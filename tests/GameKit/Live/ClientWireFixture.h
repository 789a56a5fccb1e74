#pragma once

// A game's live client on the wire over the kit world: signed in, the client built on its REST
// client, the results it answers kept in order, and the requests it sent. Base is
// ::testing::Test, or ::testing::TestWithParam<Row> for a table of cases.

#include "GameKit/Live/LiveTestSupport.h"
#include "Json/JsonValue.h"
#include "Platform/Net/HttpResult.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Live::Testing {

template <typename Client, typename Result, typename Base = ::testing::Test> class ClientWire : public Base
{
protected:
    ClientWire() { world.SignIn(); }

    void Settle() { world.Loop.RunUntilIdle(); }
    [[nodiscard]] const Platform::Net::HttpRequest& Sent(std::size_t i = 0) const
    {
        return world.Transport->Requests().at(i);
    }
    // The body as the canonical JSON text, so key order and number spelling compare exactly.
    [[nodiscard]] std::string SentBody(std::size_t i = 0) const
    {
        return Net::JsonValue::Parse(Sent(i).Body).ToString();
    }
    std::function<void(Result)> Collect()
    {
        return [this](Result r) { results.push_back(std::move(r)); };
    }

    KitWorld world;
    std::shared_ptr<Client> client = std::make_shared<Client>(world.Api);
    std::vector<Result> results;
};

// A bet the server refuses: the answer it gives, and the code and message the result must carry.
struct RefusalRow
{
    const char* Why;
    Platform::Net::HttpResult Answer;
    const char* Code;
    std::optional<std::string> Message;
};

} // namespace Casino::Games::Live::Testing
