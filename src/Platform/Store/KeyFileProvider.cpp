/*
 * Gets the key from a file, creating the file when it is missing. Key reads first, and on Missing
 * draws a random key, makes the directory and writes with CreateNew; if another process won that
 * race, it reads the winner's file instead. The key is not cached here, so a later call goes back
 * to the disk.
 */
#include "Platform/Store/KeyFileProvider.h"

#include "Platform/Core/Log.h"
#include "Platform/Store/AtomicFile.h"

#include <sodium.h>

#include <string>

namespace Platform {

namespace {

// Parses the file's bytes and wipes them.
std::optional<SecretKey> KeyFromContents(std::string& contents, const std::filesystem::path& file)
{
    std::optional<SecretKey> key =
        SecretKey::FromBytes(std::span(reinterpret_cast<const uint8_t*>(contents.data()), contents.size()));
    if (!key)
        Log::Warning("[store] key file " + file.string() + " holds " + std::to_string(contents.size()) +
                     " bytes, not a key; sealing with it is off");
    // FromBytes made its own copy, so the raw bytes can be wiped whether or not they formed a key.
    sodium_memzero(contents.data(), contents.size());
    return key;
}

} // namespace

KeyFileProvider::KeyFileProvider(std::filesystem::path directory) : _directory(std::move(directory)) {}

std::optional<SecretKey> KeyFileProvider::Key()
{
    if (_directory.empty()) {
        Log::Warning("[store] no data directory for the key file");
        return std::nullopt;
    }
    std::filesystem::path file = FilePath();
    AtomicFile::ReadOutcome read = AtomicFile::Read(file);
    if (read.Status == FileStatus::Ok) return KeyFromContents(read.Contents, file);
    // Only Missing leads to a new key; after any other error a key may exist that earlier data was
    // sealed with.
    if (read.Status != FileStatus::Missing) {
        Log::Warning("[store] key file unreadable: " + read.Error);
        return std::nullopt;
    }

    std::optional<SecretKey> fresh = SecretKey::Random();
    if (!fresh) {
        Log::Warning("[store] no secure random source for a new key");
        return std::nullopt;
    }
    AtomicFile::Outcome outcome = AtomicFile::EnsureDirectory(_directory);
    if (outcome.Ok()) {
        auto bytes = fresh->View();
        outcome = AtomicFile::CreateNew(
            file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    // Returned only after the file was written, so a key that would be lost at exit is not handed
    // out.
    if (outcome.Ok()) return fresh;
    if (outcome.Status == FileStatus::AlreadyExists) {
        // Another process created it first: use that one, or what it sealed cannot be opened.
        read = AtomicFile::Read(file);
        if (read.Status == FileStatus::Ok) return KeyFromContents(read.Contents, file);
        outcome.Error = read.Error;
    }
    Log::Warning("[store] key file not created: " + outcome.Error);
    return std::nullopt;
}

} // namespace Platform
