/*
 * Turns messages into length-prefixed frames and back. Three small predicates say which optional
 * fields a type carries; encoder and decoder both consult them in the same order, so a new type or
 * field has to fit both sides. The decoder judges the length first, waits until the whole body is
 * there and then takes the fields through a bounds-checked reader. No state is kept here: the
 * caller owns the buffer and moves on by the reported size after a complete frame.
 */
#include "platform/dde/wire.h"

namespace plat::dde {

namespace {

// The body length does not count its own four bytes: 10 - 4 leaves 6 for version, type and
// transaction.
constexpr std::size_t kMinFrameBody = kFrameHeaderSize - 4;

bool HasFormat(MsgType t) { return t == MsgType::Request || t == MsgType::Poke; }
bool HasName(MsgType t) { return t == MsgType::Connect || t == MsgType::Request || t == MsgType::Poke; }
bool HasText(MsgType t) {
  return t == MsgType::Connect || t == MsgType::Poke || t == MsgType::Execute || t == MsgType::Data;
}

bool KnownType(std::uint8_t t) {
  switch (static_cast<MsgType>(t)) {
    case MsgType::Connect:
    case MsgType::Request:
    case MsgType::Poke:
    case MsgType::Execute:
    case MsgType::Ack:
    case MsgType::Data:
    case MsgType::NotProcessed:
    case MsgType::Busy: return true;
  }
  return false;
}

void PutU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// Shifting gives the same bytes on any host: 0x01020304 is written as 04 03 02 01.
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The bytes are widened to unsigned before the shift; a plain int would overflow when a top byte
// of 0x80 or more moves up by 24.
std::uint32_t GetU32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Reads fields from a body whose length has already been checked; every read checks the rest.
class Reader {
 public:
  explicit Reader(std::string_view body) : body_(body) {}
  bool U8(std::uint8_t& v) {
    if (Left() < 1) return false;
    v = Byte(pos_++);
    return true;
  }
  bool U16(std::uint16_t& v) {
    if (Left() < 2) return false;
    v = static_cast<std::uint16_t>(Byte(pos_) | (Byte(pos_ + 1) << 8));
    pos_ += 2;
    return true;
  }
  bool U32(std::uint32_t& v) {
    if (Left() < 4) return false;
    v = GetU32(reinterpret_cast<const unsigned char*>(body_.data()) + pos_);
    pos_ += 4;
    return true;
  }
  // The count is compared with the remaining bytes before anything is copied, so a false count
  // costs no memory. On failure the position may already be past the count, so the caller must
  // give up the body.
  bool Str(std::string& s) {
    std::uint32_t n = 0;
    if (!U32(n) || n > Left()) return false;
    s.assign(body_.substr(pos_, n));
    pos_ += n;
    return true;
  }
  std::size_t Left() const { return body_.size() - pos_; }

 private:
  unsigned char Byte(std::size_t i) const { return static_cast<unsigned char>(body_[i]); }
  std::string_view body_;
  std::size_t pos_ = 0;
};

}  // namespace

bool operator==(const Message& a, const Message& b) {
  return a.type == b.type && a.transaction == b.transaction && a.format == b.format && a.name == b.name &&
         a.text == b.text;
}

bool IsClientMessage(MsgType type) {
  return type == MsgType::Connect || type == MsgType::Request || type == MsgType::Poke || type == MsgType::Execute;
}

bool EncodeFrame(const Message& msg, std::string& out) {
  // The size is worked out before `out` is touched, which is what leaves it unchanged on refusal.
  // A Poke with a 3-byte name and 5-byte text has a body of 6 + 2 + 7 + 9 = 24 bytes and a frame
  // of 28.
  std::size_t body = kMinFrameBody;
  if (HasFormat(msg.type)) body += 2;
  if (HasName(msg.type)) body += 4 + msg.name.size();
  if (HasText(msg.type)) body += 4 + msg.text.size();
  if (body > kMaxFrameBody) return false;
  out.reserve(out.size() + 4 + body);
  PutU32(out, static_cast<std::uint32_t>(body));
  out.push_back(static_cast<char>(kWireVersion));
  out.push_back(static_cast<char>(msg.type));
  PutU32(out, msg.transaction);
  if (HasFormat(msg.type)) PutU16(out, msg.format);
  if (HasName(msg.type)) {
    PutU32(out, static_cast<std::uint32_t>(msg.name.size()));
    out += msg.name;
  }
  if (HasText(msg.type)) {
    PutU32(out, static_cast<std::uint32_t>(msg.text.size()));
    out += msg.text;
  }
  return true;
}

DecodeStatus DecodeFrame(std::string_view buffer, Message& out, std::size_t& consumed) {
  consumed = 0;
  if (buffer.size() < 4) return DecodeStatus::NeedMore;
  const std::uint32_t body = GetU32(reinterpret_cast<const unsigned char*>(buffer.data()));
  // Tested before waiting for the body; otherwise an excessive length would keep giving NeedMore
  // while the caller's buffer grows.
  if (body < kMinFrameBody || body > kMaxFrameBody) return DecodeStatus::TooLarge;
  if (buffer.size() - 4 < body) return DecodeStatus::NeedMore;

  // The reader sees this one body, so a string with a wrong count cannot run into the next frame
  // in the buffer.
  Reader r(buffer.substr(4, body));
  std::uint8_t version = 0, type = 0;
  Message m;
  if (!r.U8(version) || version != kWireVersion) return DecodeStatus::Malformed;
  if (!r.U8(type) || !KnownType(type)) return DecodeStatus::Malformed;
  m.type = static_cast<MsgType>(type);
  if (!r.U32(m.transaction)) return DecodeStatus::Malformed;
  if (HasFormat(m.type) && !r.U16(m.format)) return DecodeStatus::Malformed;
  if (HasName(m.type) && !r.Str(m.name)) return DecodeStatus::Malformed;
  if (HasText(m.type) && !r.Str(m.text)) return DecodeStatus::Malformed;
  if (r.Left() != 0) return DecodeStatus::Malformed;
  // `out` is assigned after the last check, so a failed decode leaves it as it was and `consumed`
  // at 0. For an Ack, with its body of 6, `consumed` is 10.
  out = std::move(m);
  consumed = 4 + body;
  return DecodeStatus::Complete;
}

}  // namespace plat::dde
