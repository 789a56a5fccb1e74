/*
 * Turns the bytes of one connection into messages, pings, a close or a failure. Bytes enter
 * through ReadSpace and Commit, or through Feed, and wait between _begin and _end. Parse
 * alternates between ReadHeader, which consumes a header once it is whole, and moving payload into
 * _message or _control until FinishFrame hands out the result. This state lasts between Parse
 * calls, so a frame may stop at any byte and go on after the next read. A close or a failure sets
 * _ended, after which Parse does nothing.
 */
#include "Platform/Net/WebSocketFrameReader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace Platform::Net::detail {

namespace {

constexpr uint8_t kFinalBit = 0x80;
constexpr uint8_t kReservedBits = 0x70;
constexpr uint8_t kOpcodeBits = 0x0F;
constexpr uint8_t kMaskBit = 0x80;
constexpr uint8_t kLengthBits = 0x7F;
constexpr uint8_t kLength16 = 126;
constexpr uint8_t kLength64 = 127;
constexpr std::size_t kBaseHeaderBytes = 2;
constexpr uint64_t kLength64TopBit = uint64_t{1} << 63;
constexpr int kBitsPerByte = 8;
constexpr std::size_t kCloseStatusBytes = 2;
// Reserved up front for one frame's payload; a larger one grows as it arrives, so a header
// that announces much and sends little costs little.
constexpr std::size_t kMaxReserveBytes = std::size_t{1} << 20;
constexpr int kProtocolError = 1002;
constexpr int kMessageTooBig = 1009;
// Section 7.4.1: data inconsistent with its message type, such as text that is not UTF-8.
constexpr int kInvalidPayload = 1007;

constexpr uint8_t kAsciiLimit = 0x80;
constexpr uint8_t kContinuationMask = 0xC0;
constexpr uint8_t kContinuationTag = 0x80;

bool IsContinuation(uint8_t byte)
{
    return (byte & kContinuationMask) == kContinuationTag;
}

// RFC 3629 as section 8.1 requires it: no overlong forms, no surrogates, nothing above U+10FFFF.
// The second byte's range carries those rules (Table 3-7 of the Unicode standard).
bool IsUtf8(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<uint8_t>(bytes[at]);
        if (lead < kAsciiLimit) {
            ++at;
            continue;
        }
        std::size_t length = 0;
        // Four lead bytes narrow this range. E0 80 80 would be an overlong zero, and its second
        // byte is below A0; ED A0 80 would be the surrogate U+D800, and its second byte is above
        // 9F.
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        // C0 and C1 could only begin overlong forms, so they are refused below along with stray
        // continuation bytes and leads above F4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // Must come before the bytes after the lead are read; a sequence cut off by the end of the
        // text is refused.
        if (bytes.size() - at < length) return false;
        const auto second = static_cast<uint8_t>(bytes[at + 1]);
        if (second < low || second > high) return false;
        for (std::size_t next = 2; next < length; ++next)
            if (!IsContinuation(static_cast<uint8_t>(bytes[at + next]))) return false;
        at += length;
    }
    return true;
}

// The cast to uint8_t matters where char is signed: a byte of 0x80 or more would be sign-extended
// and overwrite the bits gathered so far.
uint64_t BigEndian(const char* bytes, std::size_t count)
{
    uint64_t value = 0;
    for (std::size_t index = 0; index < count; ++index)
        value = (value << kBitsPerByte) | static_cast<uint8_t>(bytes[index]);
    return value;
}

} // namespace

WebSocketFrameReader::WebSocketFrameReader(std::size_t maxMessageBytes)
    : _maxMessageBytes(maxMessageBytes), _buffer(kReadBufferBytes)
{
}

// Unread bytes may move to the front here, so a span from an earlier call no longer marks the free
// tail.
std::span<char> WebSocketFrameReader::ReadSpace()
{
    // Parse drains every payload byte, so what is left is at most a header's start: cheap to move.
    if (_begin > 0) {
        std::memmove(_buffer.data(), _buffer.data() + _begin, _end - _begin);
        _end -= _begin;
        _begin = 0;
    }
    return {_buffer.data() + _end, _buffer.size() - _end};
}

void WebSocketFrameReader::Commit(std::size_t count)
{
    // The clamp keeps _end inside the buffer even if count is larger than the space handed out.
    _end = std::min(_end + count, _buffer.size());
}

void WebSocketFrameReader::Feed(std::span<const char> bytes)
{
    // Called only for its move to the front, so the buffer grows just when unread and new bytes
    // together do not fit.
    static_cast<void>(ReadSpace());
    if (_buffer.size() - _end < bytes.size()) _buffer.resize(_end + bytes.size());
    std::copy(bytes.begin(), bytes.end(), _buffer.begin() + static_cast<std::ptrdiff_t>(_end));
    _end += bytes.size();
}

void WebSocketFrameReader::Parse(Parsed& parsed)
{
    while (!_ended) {
        if (!_inFrame) {
            // On false, _begin has not moved: a partial header is read again from its first byte
            // once more has arrived, while a failure has set _ended.
            if (!ReadHeader(parsed)) return;
            continue;
        }
        // With 100 bytes buffered and 30 still due, 30 are taken and the other 70 begin the next
        // header. Comparing as uint64_t keeps a huge announced length from being truncated first.
        const auto take = static_cast<std::size_t>(std::min<uint64_t>(_end - _begin, _payloadLeft));
        if (take > 0) {
            // Control frames may come between the fragments of a message, so their payload is
            // gathered apart from it.
            std::string& into = _opcode >= Opcode::Close ? _control : _message;
            into.append(_buffer.data() + _begin, take);
            _begin += take;
            _payloadLeft -= take;
        }
        // A frame without payload gets here with nothing left to take and is finished at once.
        if (_payloadLeft > 0) return;
        FinishFrame(parsed);
    }
}

bool WebSocketFrameReader::ReadHeader(Parsed& parsed)
{
    const std::size_t available = _end - _begin;
    if (available < kBaseHeaderBytes) return false;
    const char* header = _buffer.data() + _begin;
    const auto first = static_cast<uint8_t>(header[0]);
    const auto second = static_cast<uint8_t>(header[1]);
    // With masked frames refused, no masking key follows the length, so a header is 2 bytes plus
    // the length bytes.
    if ((second & kMaskBit) != 0) {
        Fail(parsed, WebSocketError::Faulted, "The server sent a masked frame", kProtocolError);
        return false;
    }
    const uint8_t shortLength = second & kLengthBits;
    // Lengths up to 125 sit in the second byte itself. In 81 7E 01 2C, 7E is 126, so two more
    // bytes give the length: 0x012C, or 300, after a 4-byte header.
    const std::size_t lengthBytes = shortLength == kLength16 ? 2 : shortLength == kLength64 ? 8 : 0;
    if (available < kBaseHeaderBytes + lengthBytes) return false;
    const uint64_t length =
        lengthBytes == 0 ? shortLength : BigEndian(header + kBaseHeaderBytes, lengthBytes);
    if ((length & kLength64TopBit) != 0) {
        Fail(parsed, WebSocketError::Faulted, "The server sent a frame length with its top bit set",
             kProtocolError);
        return false;
    }
    if ((first & kReservedBits) != 0) {
        Fail(parsed, WebSocketError::Faulted, "The server set reserved frame bits", kProtocolError);
        return false;
    }
    const bool final = (first & kFinalBit) != 0;
    const auto opcode = static_cast<Opcode>(first & kOpcodeBits);
    switch (opcode) {
    case Opcode::Continuation:
        if (!_inMessage) {
            Fail(parsed, WebSocketError::Faulted, "The server continued a message it never began",
                 kProtocolError);
            return false;
        }
        break;
    case Opcode::Text:
    case Opcode::Binary:
        if (_inMessage) {
            Fail(parsed, WebSocketError::Faulted, "The server began a message inside another",
                 kProtocolError);
            return false;
        }
        // Set even when the message is a single frame; FinishFrame clears it once the final frame
        // is complete.
        _inMessage = true;
        _messageIsText = opcode == Opcode::Text;
        break;
    case Opcode::Close:
    case Opcode::Ping:
    case Opcode::Pong:
        if (!final || length > kMaxControlPayloadBytes) {
            Fail(parsed, WebSocketError::Faulted, "The server sent a fragmented or oversized control frame",
                 kProtocolError);
            return false;
        }
        // A pong's payload is left behind in _control and would otherwise be put in front of this
        // one.
        _control.clear();
        break;
    default:
        Fail(parsed, WebSocketError::Faulted, "The server sent an unknown frame opcode", kProtocolError);
        return false;
    }
    if (opcode < Opcode::Close) {
        // Subtracting avoids the overflow that adding length could cause, and cannot wrap because
        // earlier frames passed the same test. With a maximum of 1000 and 900 gathered, 100 more
        // pass and 101 fail, before any of that payload is stored.
        if (length > _maxMessageBytes - _message.size()) {
            Fail(parsed, WebSocketError::MessageTooLarge,
                 "The message is larger than " + std::to_string(_maxMessageBytes) + " bytes", kMessageTooBig);
            return false;
        }
        _message.reserve(_message.size() +
                         static_cast<std::size_t>(std::min<uint64_t>(length, kMaxReserveBytes)));
    }
    _final = final;
    _opcode = opcode;
    _payloadLeft = length;
    _inFrame = true;
    _begin += kBaseHeaderBytes + lengthBytes;
    return true;
}

void WebSocketFrameReader::FinishFrame(Parsed& parsed)
{
    _inFrame = false;
    switch (_opcode) {
    case Opcode::Ping:
        parsed.Pings.push_back(std::exchange(_control, {}));
        return;
    case Opcode::Pong:
        return;
    case Opcode::Close: {
        // A status takes two bytes, so the payload is either empty, leaving Status unset, or at
        // least two bytes long. 03 E8 gives 1000, and the bytes after it are the reason.
        if (_control.size() == 1) {
            Fail(parsed, WebSocketError::Faulted, "The server sent a one-byte close frame", kProtocolError);
            return;
        }
        PeerClose close;
        if (_control.size() >= kCloseStatusBytes) {
            close.Status = static_cast<int>(BigEndian(_control.data(), kCloseStatusBytes));
            close.Reason = _control.substr(kCloseStatusBytes);
        }
        parsed.Close = std::move(close);
        _ended = true;
        return;
    }
    default:
        // Only data frames get here. One that is not final leaves its bytes in _message for the
        // continuation to append to.
        if (!_final) return;
        _inMessage = false;
        // Checked whole: a character may straddle two frames of one message.
        if (_messageIsText && !IsUtf8(_message)) {
            Fail(parsed, WebSocketError::InvalidPayload, "The server sent a text message that is not UTF-8",
                 kInvalidPayload);
            return;
        }
        // The exchange leaves _message empty, so the size limit in ReadHeader counts from zero for
        // the next message.
        parsed.Messages.push_back(std::exchange(_message, {}));
        return;
    }
}

void WebSocketFrameReader::Fail(Parsed& parsed, WebSocketError kind, std::string text, int closeStatus)
{
    // Messages and pings found earlier in the same Parse stay in parsed beside the fault.
    parsed.Fault = Failure{kind, std::move(text), closeStatus};
    _ended = true;
}

} // namespace Platform::Net::detail
