#pragma once

#include "Platform/Store/SettingsJson.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Integer and text values by key, kept in memory and written to one file by an explicit Save
// (values set and never saved are gone after the process ends). Each key holds one value of one
// kind: setting a text over an integer replaces it, and reading a key as the other kind gives the
// fallback. Internally locked: any thread may call any member.
class StoredSettings
{
public:
    static constexpr std::string_view kFileName = "settings.json";
    // Where the first Save after loading a corrupt file keeps that file's bytes.
    static constexpr std::string_view kCorruptCopyName = "settings.json.corrupt";

    // Loads <directory>/settings.json. A missing file is an empty store; an unreadable or corrupt
    // one loads as empty with one warning and stays on disk until the next Save replaces it, which
    // first copies a corrupt file's bytes to settings.json.corrupt (nothing the player had is
    // thrown away unseen). An empty directory keeps the values in memory only (Save fails).
    explicit StoredSettings(std::filesystem::path directory);
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    // The process-wide store, in DataDirectory::Default(), loaded on first use.
    static StoredSettings& Shared();
    // Points Shared() at another directory and reloads it from there (unsaved values are dropped).
    static void SetDirectoryForTests(const std::filesystem::path& directory);

    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    void SetInt(std::string_view key, int32_t value);
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    // True for a key holding either kind.
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Writes every value to the file (creating the directory, mode 0700, and the file, 0600).
    // False, with one warning logged, when it could not; the values stay in memory either way.
    bool Save();

    [[nodiscard]] std::filesystem::path FilePath() const;

private:
    void Load(); // caller holds _gate

    mutable std::mutex _gate;
    std::filesystem::path _directory;
    SettingMap _values;
    // The bytes of a corrupt file loaded, until a Save has kept them aside.
    std::optional<std::string> _corruptContents;
};

} // namespace Platform
