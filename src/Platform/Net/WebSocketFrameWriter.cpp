/*
 * Builds the bytes a WebSocket client puts on the wire: masked frames, close payloads, and the key
 * and expected answer of the opening handshake. The two-argument Frame draws a random mask and
 * hands over to the three-argument one, whose output depends on its arguments alone. No state is
 * kept between calls, and a failure of OpenSSL's random generator or digest surfaces as
 * std::runtime_error.
 */
#include "Platform/Net/WebSocketFrameWriter.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace Platform::Net::detail {

namespace {

constexpr uint8_t kFinalBit = 0x80;
constexpr uint8_t kMaskBit = 0x80;
constexpr std::size_t kMaxShortLength = 125;
constexpr std::size_t kMax16BitLength = 0xFFFF;
constexpr uint8_t kLength16 = 126;
constexpr uint8_t kLength64 = 127;
// Two bytes of opcode and length, eight of extended length and four of mask, so that one reserve
// covers the longest frame header.
constexpr std::size_t kMaxHeaderBytes = 14;
constexpr int kBitsPerByte = 8;
constexpr std::size_t kKeyBytes = 16;
constexpr std::string_view kAcceptGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

// Works from the top byte down: 300 in 2 bytes appends 0x01, then 0x2C. Bits above the given width
// are dropped.
void AppendBigEndian(std::string& into, uint64_t value, std::size_t bytes)
{
    for (std::size_t index = bytes; index > 0; --index)
        into.push_back(static_cast<char>((value >> ((index - 1) * kBitsPerByte)) & 0xFF));
}

std::string Base64(const unsigned char* bytes, std::size_t count)
{
    // Four characters per three bytes, and the terminator EVP_EncodeBlock writes.
    std::vector<unsigned char> text(((count + 2) / 3) * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes, static_cast<int>(count));
    // The returned length leaves out the terminator: 16 bytes fill a buffer of 25 and give 24
    // characters.
    return {reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(length)};
}

void RandomBytes(unsigned char* into, std::size_t count)
{
    if (RAND_bytes(into, static_cast<int>(count)) != 1)
        throw std::runtime_error("The random generator failed");
}

} // namespace

std::string WebSocketFrameWriter::Frame(uint8_t opcode, std::string_view payload, MaskKey key)
{
    std::string frame;
    frame.reserve(kMaxHeaderBytes + payload.size());
    frame.push_back(static_cast<char>(kFinalBit | opcode));
    // The shortest form that fits is taken: 125 fits the second byte itself, 126 needs the 16-bit
    // form and 65536 the 64-bit one.
    if (payload.size() <= kMaxShortLength) {
        frame.push_back(static_cast<char>(kMaskBit | payload.size()));
    } else if (payload.size() <= kMax16BitLength) {
        frame.push_back(static_cast<char>(kMaskBit | kLength16));
        AppendBigEndian(frame, payload.size(), 2);
    } else {
        frame.push_back(static_cast<char>(kMaskBit | kLength64));
        AppendBigEndian(frame, payload.size(), 8);
    }
    frame.append(reinterpret_cast<const char*>(key.data()), key.size());
    const std::size_t start = frame.size();
    frame.append(payload);
    // Masks the copy in place, behind the header. The key repeats, so payload byte 5 is combined
    // with key byte 1.
    for (std::size_t index = 0; index < payload.size(); ++index)
        frame[start + index] =
            static_cast<char>(static_cast<uint8_t>(frame[start + index]) ^ key[index % key.size()]);
    return frame;
}

std::string WebSocketFrameWriter::Frame(uint8_t opcode, std::string_view payload)
{
    MaskKey key{};
    RandomBytes(key.data(), key.size());
    return Frame(opcode, payload, key);
}

std::string WebSocketFrameWriter::ClosePayload(int status, std::string_view reason)
{
    std::string payload;
    AppendBigEndian(payload, static_cast<uint64_t>(status), 2);
    payload.append(reason);
    return payload;
}

std::string WebSocketFrameWriter::NewHandshakeKey()
{
    std::array<unsigned char, kKeyBytes> key{};
    RandomBytes(key.data(), key.size());
    return Base64(key.data(), key.size());
}

std::string WebSocketFrameWriter::AcceptFor(std::string_view key)
{
    std::string text(key);
    text.append(kAcceptGuid);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1)
        throw std::runtime_error("SHA-1 failed");
    return Base64(digest.data(), length);
}

} // namespace Platform::Net::detail
