#pragma once

#include "Platform/Core/Log.h"
#include "Platform/Ui/Documents/ElementFactory.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui::DocumentTest {

// An in-memory resource folder: documents and sheets by path, and the paths asked for.
class Files
{
public:
    void Put(std::string path, std::string text) { _texts[std::move(path)] = std::move(text); }
    [[nodiscard]] UiDocument::Resolver Resolver()
    {
        return [this](std::string_view path) -> std::optional<std::string> {
            Requests.emplace_back(path);
            const auto it = _texts.find(std::string(path));
            if (it == _texts.end()) return std::nullopt;
            return it->second;
        };
    }
    [[nodiscard]] int RequestsFor(std::string_view path) const
    {
        int count = 0;
        for (const auto& r : Requests)
            count += r == path ? 1 : 0;
        return count;
    }

    std::vector<std::string> Requests;

private:
    std::map<std::string, std::string> _texts;
};

// Each test starts with empty caches and the built-in types only, and captures the log.
class DocumentFixture : public ::testing::Test
{
protected:
    DocumentFixture()
    {
        UiDocument::ClearCache();
        ElementFactory::ResetForTests();
    }
    ~DocumentFixture() override
    {
        UiDocument::ClearCache();
        ElementFactory::ResetForTests();
    }

    Files files;
    LogCapture log;
};

} // namespace Platform::Ui::DocumentTest
