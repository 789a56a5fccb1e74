#include "GameKit/Live/LogScrub.h"

#include <regex>

namespace Casino::Games::Live {

namespace {

// Secrets shorter than this are not searched for: replacing every "a" would say nothing and
// hide the rest of the line.
constexpr std::size_t kMinSecretLength = 6;

struct Rule
{
    std::regex pattern;
    // "$1" keeps the name in front of the value.
    const char* keep;
};

const std::vector<Rule>& Rules()
{
    using std::regex_constants::ECMAScript;
    using std::regex_constants::icase;
    static const std::vector<Rule> rules = {
        // Header values first, so that "Authorization: Bearer x" loses the scheme and the token.
        {std::regex(R"re((authorization["']?\s*[:=]\s*["']?)[^"'\r\n,;}]*)re", ECMAScript | icase), "$1"},
        {std::regex(R"re((bearer\s+)[A-Za-z0-9._~+/=-]+)re", ECMAScript | icase), "$1"},
        {std::regex(R"re(("(?:access_?|refresh_?|id_?)?token"\s*:\s*")[^"]*)re", ECMAScript | icase), "$1"},
        {std::regex(R"re(([?&;\s](?:access_?|refresh_?)?token=)[^&\s"']*)re", ECMAScript | icase), "$1"},
        {std::regex(R"re(eyJ[A-Za-z0-9_-]{2,}\.[A-Za-z0-9_-]{2,}\.[A-Za-z0-9_-]*)re", ECMAScript), ""},
    };
    return rules;
}

} // namespace

std::string LogScrub::Of(std::string_view text, std::span<const std::string> secrets)
{
    std::string result(text);
    for (const std::string& secret : secrets) {
        if (secret.size() < kMinSecretLength) continue;
        for (std::size_t at = result.find(secret); at != std::string::npos; at = result.find(secret, at)) {
            result.replace(at, secret.size(), kWithheld);
            at += kWithheld.size();
        }
    }
    for (const Rule& rule : Rules())
        result = std::regex_replace(result, rule.pattern, std::string(rule.keep) + std::string(kWithheld));
    return result;
}

} // namespace Casino::Games::Live
