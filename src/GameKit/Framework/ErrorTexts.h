#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {

// A screen's texts for the error codes its client reports: each row names a code, its text and
// whether a non-empty server message is shown in its place; a code without a row shows the
// server's message when there is one (when the table says so) and else the house fallback.
// Plain value; main thread.
class ErrorTexts
{
public:
    static constexpr std::string_view kFallback = "Something went wrong. Try again.";

    struct Row
    {
        std::string Code;
        std::string Text;
        // A non-empty server message is shown instead of Text.
        bool MessageFirst = true;
    };

    explicit ErrorTexts(std::initializer_list<Row> rows, bool messageFirstForOthers = true);

    // The instant bet tables' words: the server explains a refused stake, selection or demo play
    // better than we do; every other code (and one without a row) reads our text whatever the
    // server said. Games add or replace rows with With.
    [[nodiscard]] static const ErrorTexts& InstantBet();

    // A copy whose rows of the same codes are replaced (or added) by these.
    [[nodiscard]] ErrorTexts With(std::initializer_list<Row> rows) const;
    [[nodiscard]] std::string Describe(std::string_view code,
                                       const std::optional<std::string>& message) const;

private:
    std::vector<Row> _rows;
    bool _messageFirstForOthers;
};

} // namespace Casino::Client::Framework
