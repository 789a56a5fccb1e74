// libFuzzer target for the sealing key's two stored forms. As a key file (the input written to
// secure-store.key in a scratch folder): exactly 32 bytes are the key, any other size gives none
// and the file is left as it was. As a keyring item's text: a key comes only from the base64 of
// exactly 32 bytes, and the key's own text is then that text again. A key made from the input's
// bytes survives its text, and a sealed store opens its own seal but never the input.

#include "FuzzSupport.h"
#include "Platform/Store/KeyFileProvider.h"
#include "Platform/Store/KeyringKeyProvider.h"
#include "Platform/Store/MemoryKeyProvider.h"
#include "Platform/Store/SecretKey.h"
#include "Platform/Store/SecureStore.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

using Casino::Fuzz::Require;
using Platform::KeyFileProvider;
using Platform::KeyringKeyProvider;
using Platform::SecretKey;

namespace {

// A scratch folder for the whole run, in memory when the system has /dev/shm.
const std::filesystem::path& Scratch()
{
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        std::filesystem::path base =
            std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
        std::string pattern = (base / "casino-fuzz-keys-XXXXXX").string();
        Require(::mkdtemp(pattern.data()) != nullptr, "a scratch folder");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Scratch(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(out.good(), "the key file is written");
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HoldsBytes(const SecretKey& key, std::string_view bytes)
{
    const auto view = key.View();
    return bytes.size() == view.size() &&
           std::equal(view.begin(), view.end(), bytes.begin(),
                      [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
}

void CheckKeyFile(std::string_view bytes)
{
    const Platform::LogCapture quiet;
    KeyFileProvider provider(Scratch());
    const std::filesystem::path file = provider.FilePath();
    if (bytes.empty()) {
        // No file at all: a fresh key is written, and read back by the next provider.
        std::filesystem::remove(file);
        const std::optional<SecretKey> made = provider.Key();
        Require(made.has_value(), "a missing key file is made");
        Require(HoldsBytes(*made, ReadFile(file)), "the made key is the file's bytes");
        Require(KeyFileProvider(Scratch()).Key() == made, "the made key is found again");
    }
    WriteFile(file, bytes);
    const std::optional<SecretKey> key = provider.Key();
    if (bytes.size() == SecretKey::kSize)
        Require(key && HoldsBytes(*key, bytes), "a file of 32 bytes is the key");
    else
        Require(!key, "a file of another size is no key");
    Require(ReadFile(file) == bytes, "the key file is left as it was");
}

void CheckKeyringText(std::string_view text)
{
    const std::optional<SecretKey> key = KeyringKeyProvider::KeyFromText(text);
    if (!key) return;
    Require(KeyringKeyProvider::TextOf(*key) == text, "an item's text is the text of its key");
}

void CheckKeyFromBytes(std::string_view bytes)
{
    SecretKey::Bytes raw{};
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : static_cast<uint8_t>(i);
    const SecretKey key(raw);
    Require(SecretKey::FromBytes(key.View()) == key, "a key's bytes are the key");
    const std::string text = KeyringKeyProvider::TextOf(key);
    Require(KeyringKeyProvider::KeyFromText(text) == key, "a key's text reads back to the key");

    Platform::SecureStore store(std::make_shared<Platform::MemoryKeyProvider>(key));
    Require(!store.Decrypt(bytes), "outside text never opens");
    const std::optional<std::string> sealed = store.Encrypt(bytes);
    Require(sealed && !sealed->empty(), "a store with a key seals");
    Require(store.Decrypt(*sealed) == std::string(bytes), "a seal opens to its text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = Casino::Fuzz::AsText(data, size);
    CheckKeyFile(input);
    CheckKeyringText(input);
    CheckKeyFromBytes(input);
    return 0;
}
