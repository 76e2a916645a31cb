/*
 * Passes each byte first through the escape-sequence states, which either drop it or let it on.
 * What is left is matched against line ends and erase codes, and the rest goes to the UTF-8
 * decoder. All state stays in the object between calls, so a sequence or a character may arrive
 * split over several reads.
 */
#include "platform/key_decoder.h"

#include <utility>

#include "platform/terminal.h"

namespace zu {
namespace {

constexpr unsigned char escapeByte = 0x1B;
constexpr unsigned char deleteByte = 0x7F;

}  // namespace

std::optional<char16_t> KeyDecoder::feed(unsigned char byte) {
    // Replaced on each byte, swallowed or not, so a "\n" is dropped only directly after "\r": CR
    // LF gives one Enter, LF LF gives two.
    const bool afterReturn = std::exchange(afterReturn_, byte == '\r');
    if (swallows(byte) || (byte == '\n' && afterReturn)) return std::nullopt;
    if (byte == '\r' || byte == '\n') return enterKey;
    if (byte == '\b' || byte == deleteByte || byte == eraseByte_) return backspaceKey;
    return utf8_.feed(byte);
}

bool KeyDecoder::swallows(unsigned char byte) {
    const State state = std::exchange(state_, State::Plain);
    if (byte == escapeByte) {
        state_ = State::AfterEscape;
        return true;
    }
    // A control byte, DEL or a non-ASCII byte breaks the sequence off and counts as ordinary
    // input.
    if (state == State::Plain || byte < ' ' || byte >= deleteByte) return false;
    if (state == State::AfterEscape) {
        if (byte == '[') state_ = State::AfterBracket;
        if (byte == 'O') state_ = State::InSequence;
        // Still Plain after any other byte, so Escape followed by "x" gives "x".
        return inSequence();
    }
    // A sequence ends with a letter or "~". The Linux console begins its function keys with two brackets.
    if (byte < '@' || (byte == '[' && state == State::AfterBracket)) state_ = State::InSequence;
    return true;
}

}  // namespace zu
