#pragma once
// The ladder clients' small world: the kit's REST client over a scripted transport, signed in,
// with a demo view the test turns on (off at first), and readers of what was sent.

#include "GameKit/Framework/FakeDemoView.h"
#include "GameKit/Live/LiveTestSupport.h"
#include "Json/JsonValue.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace Casino::Games::Ladder::Testing {

struct LadderWorld
{
    Live::Testing::KitWorld Kit;
    std::shared_ptr<Client::Framework::Testing::FakeDemoView> Demo =
        std::make_shared<Client::Framework::Testing::FakeDemoView>();

    LadderWorld()
    {
        Kit.SignIn();
        Demo->Active = false;
    }

    void Reply(int64_t status, std::string body) { Kit.Transport->ReplyJson(status, std::move(body)); }
    void Hold() { Kit.Transport->Hold(); }
    void Settle() { Kit.Loop.RunUntilIdle(); }

    [[nodiscard]] std::size_t Sent() const { return Kit.Transport->Requests().size(); }
    [[nodiscard]] const std::string& Url(std::size_t i) const { return Kit.Transport->Requests().at(i).Url; }
    [[nodiscard]] const std::string& Method(std::size_t i) const
    {
        return Kit.Transport->Requests().at(i).Method;
    }
    // The body sent, written compactly (members in the order sent).
    [[nodiscard]] std::string Body(std::size_t i) const
    {
        return Net::JsonValue::Parse(Kit.Transport->Requests().at(i).Body).ToString();
    }
    [[nodiscard]] bool UrlHas(std::size_t i, std::string_view fragment) const
    {
        return Url(i).find(fragment) != std::string::npos;
    }
};

} // namespace Casino::Games::Ladder::Testing
