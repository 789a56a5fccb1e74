/*
 * Serves values from a map in memory, guarded by one mutex, and touches the disk only when loading
 * and saving. Load fills the map through SettingsJson; Save writes the whole map back as one
 * replacement of the file. Bytes that failed to parse wait in _corruptContents between the two, so
 * that Save can put them aside before overwriting the file they came from.
 */
#include "Platform/Store/StoredSettings.h"

#include "Platform/Core/Log.h"
#include "Platform/Store/AtomicFile.h"
#include "Platform/Store/DataDirectory.h"

namespace Platform {

StoredSettings::StoredSettings(std::filesystem::path directory) : _directory(std::move(directory))
{
    // Load expects the lock to be held, even here where no other thread can have the object yet.
    std::lock_guard lock(_gate);
    Load();
}

StoredSettings& StoredSettings::Shared()
{
    static StoredSettings shared(DataDirectory::Default());
    return shared;
}

void StoredSettings::SetDirectoryForTests(const std::filesystem::path& directory)
{
    StoredSettings& shared = Shared();
    std::lock_guard lock(shared._gate);
    shared._directory = directory;
    shared.Load();
}

int32_t StoredSettings::GetInt(std::string_view key, int32_t fallback) const
{
    std::lock_guard lock(_gate);
    auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    // get_if gives null for a key that holds a text, which is how the wrong kind turns into the
    // fallback.
    const auto* number = std::get_if<int32_t>(&found->second);
    return number != nullptr ? *number : fallback;
}

void StoredSettings::SetInt(std::string_view key, int32_t value)
{
    std::lock_guard lock(_gate);
    _values.insert_or_assign(std::string(key), value);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const
{
    std::lock_guard lock(_gate);
    auto found = _values.find(key);
    if (found == _values.end()) return std::string(fallback);
    const auto* text = std::get_if<std::string>(&found->second);
    return text != nullptr ? *text : std::string(fallback);
}

void StoredSettings::SetString(std::string_view key, std::string_view value)
{
    std::lock_guard lock(_gate);
    _values.insert_or_assign(std::string(key), std::string(value));
}

bool StoredSettings::HasKey(std::string_view key) const
{
    std::lock_guard lock(_gate);
    return _values.find(key) != _values.end();
}

void StoredSettings::DeleteKey(std::string_view key)
{
    std::lock_guard lock(_gate);
    if (auto found = _values.find(key); found != _values.end()) _values.erase(found);
}

bool StoredSettings::Save()
{
    std::lock_guard lock(_gate);
    AtomicFile::Outcome outcome = AtomicFile::EnsureDirectory(_directory);
    // The copy comes before the settings file is replaced, because that replacement overwrites the
    // corrupt bytes. If copying fails, the file is left alone and _corruptContents stays set, so
    // the next Save tries again.
    if (outcome.Ok() && _corruptContents) {
        outcome = AtomicFile::Replace(_directory / kCorruptCopyName, *_corruptContents);
        if (outcome.Ok()) {
            Log::Info("[store] the corrupt settings file was kept as " +
                      (_directory / kCorruptCopyName).string());
            _corruptContents.reset();
        }
    }
    if (outcome.Ok()) outcome = AtomicFile::Replace(_directory / kFileName, SettingsJson::Write(_values));
    if (outcome.Ok()) return true;
    Log::Warning("[store] stored settings not saved: " + outcome.Error);
    return false;
}

std::filesystem::path StoredSettings::FilePath() const
{
    std::lock_guard lock(_gate);
    // Joining an empty directory with the name would give a relative path into the working
    // directory.
    return _directory.empty() ? std::filesystem::path() : _directory / kFileName;
}

void StoredSettings::Load()
{
    // Cleared first so that a reload cannot carry values or corrupt bytes over from the previous
    // directory.
    _values.clear();
    _corruptContents.reset();
    if (_directory.empty()) return;
    std::filesystem::path file = _directory / kFileName;
    AtomicFile::ReadOutcome read = AtomicFile::Read(file);
    if (read.Status == FileStatus::Missing) return;
    if (read.Status != FileStatus::Ok) {
        Log::Warning("[store] stored settings unreadable, starting empty: " + read.Error);
        return;
    }
    std::string error;
    if (auto values = SettingsJson::Read(read.Contents, error)) {
        _values = std::move(*values);
        return;
    }
    Log::Warning("[store] stored settings file " + file.string() + " is corrupt (" + error +
                 "), starting empty");
    _corruptContents = std::move(read.Contents);
}

} // namespace Platform
