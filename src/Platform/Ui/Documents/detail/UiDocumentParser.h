#pragma once

#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/detail/DocumentNode.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {

// Reads XML text into a document's nodes and sheets, logging each problem with file and line.
class UiDocument::Parser
{
public:
    static void Read(UiDocument& document, std::string_view text, const Resolver& resolver);
};

namespace detail {

// The loading machinery shared by the document and its parser (UiDocument.cpp).
// A cached or newly loaded document at a full path (extension included); null, silently, when
// the resolver has none.
[[nodiscard]] std::shared_ptr<const UiDocument> LoadDocumentQuietly(const std::string& path,
                                                                    const UiDocument::Resolver& resolver);
// A cached or newly loaded sheet at a full path; null, silently, when the resolver has none.
[[nodiscard]] std::shared_ptr<const StyleSheet> LoadStyleSheetQuietly(const std::string& path,
                                                                      const UiDocument::Resolver& resolver);
// Whether the document at that path is being read right now (an include of it would recurse).
[[nodiscard]] bool IsDocumentBeingRead(std::string_view path);
// How many documents are being read, each inside the one before.
[[nodiscard]] std::size_t DocumentReadDepth();

} // namespace detail

} // namespace Platform::Ui
