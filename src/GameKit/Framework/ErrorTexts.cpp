#include "GameKit/Framework/ErrorTexts.h"

#include <algorithm>

namespace Casino::Client::Framework {

ErrorTexts::ErrorTexts(std::initializer_list<Row> rows, bool messageFirstForOthers)
    : _rows(rows), _messageFirstForOthers(messageFirstForOthers)
{
}

ErrorTexts ErrorTexts::With(std::initializer_list<Row> rows) const
{
    ErrorTexts copy = *this;
    for (const Row& row : rows) {
        auto same = std::find_if(copy._rows.begin(), copy._rows.end(),
                                 [&](const Row& existing) { return existing.Code == row.Code; });
        if (same != copy._rows.end())
            *same = row;
        else
            copy._rows.push_back(row);
    }
    return copy;
}

std::string ErrorTexts::Describe(std::string_view code, const std::optional<std::string>& message) const
{
    const bool hasMessage = message && !message->empty();
    auto row = std::find_if(_rows.begin(), _rows.end(), [&](const Row& r) { return r.Code == code; });
    if (row == _rows.end()) return hasMessage && _messageFirstForOthers ? *message : std::string(kFallback);
    return hasMessage && row->MessageFirst ? *message : row->Text;
}

} // namespace Casino::Client::Framework
