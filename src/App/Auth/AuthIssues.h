#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::App {

// Field name -> message, in the order the names were first set (ordinal keys). A name may be
// present without a message: the server named a field the sheet does not know.
class AuthIssues
{
public:
    using Entry = std::pair<std::string, std::optional<std::string>>;

    // Adds the name, or replaces the message of a name already present.
    void Set(std::string_view name, std::optional<std::string> message);
    [[nodiscard]] bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // The message under the name; none when absent or present without a message.
    [[nodiscard]] std::optional<std::string> MessageOf(std::string_view name) const;

    [[nodiscard]] std::size_t Count() const { return _entries.size(); }
    [[nodiscard]] bool Empty() const { return _entries.empty(); }
    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }

private:
    [[nodiscard]] const Entry* Find(std::string_view name) const;

    std::vector<Entry> _entries;
};

inline void AuthIssues::Set(std::string_view name, std::optional<std::string> message)
{
    for (Entry& entry : _entries) {
        if (entry.first == name) {
            entry.second = std::move(message);
            return;
        }
    }
    _entries.emplace_back(std::string(name), std::move(message));
}

inline std::optional<std::string> AuthIssues::MessageOf(std::string_view name) const
{
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->second : std::nullopt;
}

inline const AuthIssues::Entry* AuthIssues::Find(std::string_view name) const
{
    for (const Entry& entry : _entries)
        if (entry.first == name) return &entry;
    return nullptr;
}

} // namespace Casino::App
