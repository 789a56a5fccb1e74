#pragma once

// Demo play as the round clients' tests script it: a demo layer on one slug whose routes all
// fail, one whose history read answers a page, and a demo view that only holds credits.

#include "GameKit/Framework/GameContext.h"
#include "Json/JsonValue.h"
#include "Net/Rest/IDemoRouter.h"
#include "Platform/Async/TaskCompletionSource.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Games::Rounds::Testing {

// Demo play on one slug's layer whose every route fails with a std::runtime_error(failure).
class FailingDemoRouter : public Net::IDemoRouter
{
public:
    FailingDemoRouter(std::string slug, std::string failure)
        : _slug(std::move(slug)), _failure(std::move(failure))
    {
    }

    [[nodiscard]] bool IsActive() const override { return true; }
    [[nodiscard]] std::optional<std::string> DemoGameSlug() const override { return _slug; }
    Platform::Task<Net::JsonValue> BetAsync(Net::ApiClient*, std::string, Net::JsonValue,
                                            Platform::CancellationToken) override
    {
        return Fail();
    }
    Platform::Task<Net::JsonValue> ActAsync(Net::ApiClient*, std::string, int64_t, Net::JsonValue,
                                            Platform::CancellationToken) override
    {
        return Fail();
    }
    Platform::Task<Net::JsonValue> BetStateAsync(Net::ApiClient*, std::string, int64_t,
                                                 Platform::CancellationToken) override
    {
        return Fail();
    }
    Platform::Task<Net::JsonValue> HistoryAsync(Net::ApiClient*, std::string, int32_t,
                                                Platform::CancellationToken) override
    {
        return Fail();
    }

protected:
    [[nodiscard]] std::exception_ptr Failure() const
    {
        return std::make_exception_ptr(std::runtime_error(_failure));
    }
    [[nodiscard]] Platform::Task<Net::JsonValue> Fail() const
    {
        return Platform::Task<Net::JsonValue>::FromException(Failure());
    }

private:
    std::string _slug;
    std::string _failure;
};

// Demo play whose history read answers the page given, or fails without one; while Deferred a
// read waits for Answer. Every other route fails.
class HistoryRouter final : public FailingDemoRouter
{
public:
    HistoryRouter(std::string slug, std::optional<std::string> page, std::string failure = "gone")
        : FailingDemoRouter(std::move(slug), std::move(failure)), _page(std::move(page))
    {
    }

    Platform::Task<Net::JsonValue> HistoryAsync(Net::ApiClient*, std::string slug, int32_t limit,
                                                Platform::CancellationToken) override
    {
        Reads.push_back(slug + " " + std::to_string(limit));
        Limits.push_back(limit);
        if (Deferred) {
            _pending = Platform::TaskCompletionSource<Net::JsonValue>();
            return _pending->Task();
        }
        if (!_page) return Fail();
        return Platform::Task<Net::JsonValue>::FromResult(Net::JsonValue::Parse(*_page));
    }

    void SetPage(std::optional<std::string> page) { _page = std::move(page); }
    // Ends the waiting read: the page, or the failure without one.
    void Answer()
    {
        if (_page)
            _pending->SetResult(Net::JsonValue::Parse(*_page));
        else
            _pending->SetException(Failure());
    }

    bool Deferred = false;
    // The limit of every read, and "<slug> <limit>" of every read.
    std::vector<int32_t> Limits;
    std::vector<std::string> Reads;

private:
    std::optional<std::string> _page;
    std::optional<Platform::TaskCompletionSource<Net::JsonValue>> _pending;
};

// A demo view whose credits are the server's text given; it binds nothing and refuses nothing.
class CreditsView final : public Client::Framework::IDemoView
{
public:
    explicit CreditsView(std::string credits = "480.5000") : Text(std::move(credits)) {}

    std::string Text;

    [[nodiscard]] bool IsActive() const override { return true; }
    bool BindCredits(Platform::Ui::Element*,
                     std::function<void(const std::optional<Platform::Decimal>&)>) override
    {
        return false;
    }
    void Refresh() override {}
    void NoteWin(const Platform::Decimal&, const Platform::Decimal&) override {}
    void NoteOutOfCredits() override {}
    [[nodiscard]] std::string Credits() const override { return Text; }
    [[nodiscard]] std::string ActionLabel(std::string_view label) const override
    {
        return std::string(label);
    }
    [[nodiscard]] Platform::Task<std::optional<std::string>> TopUpAsync() override
    {
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    [[nodiscard]] std::optional<std::string> RefusalReason(std::string_view) const override
    {
        return std::nullopt;
    }
};

} // namespace Casino::Games::Rounds::Testing
