/*
 * Checks the byte format of conversation frames, both by sending messages through EncodeFrame and
 * DecodeFrame and by feeding the decoder bytes built by hand. A frame is a four-byte little-endian
 * body length, then version, type and transaction number, then the fields its type carries. The
 * decoder reports the consumed bytes through `used`, which a caller needs to step to the next
 * frame of a stream; it is 0 when no complete frame was taken.
 */
#include <gtest/gtest.h>

#include "platform/dde/wire.h"

using namespace plat::dde;

namespace {

Message Make(MsgType type, std::uint32_t tr, std::uint16_t format, std::string name, std::string text) {
  Message m;
  m.type = type;
  m.transaction = tr;
  m.format = format;
  m.name = std::move(name);
  m.text = std::move(text);
  return m;
}

// The check is not fatal: after a refusal the test goes on with whatever `out` holds.
std::string Encode(const Message& m) {
  std::string out;
  EXPECT_TRUE(EncodeFrame(m, out));
  return out;
}

// Builds number fields independently of the encoder, lowest byte first: 17 becomes the bytes 11 00
// 00 00 in hex.
std::string Le32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

}  // namespace

TEST(DdeWire, EveryTypeSurvivesTheRoundTrip) {
  // The values sit at the edges: the highest transaction number, a text with a zero byte and a
  // byte that is not valid UTF-8, and 70000 characters, which a 16-bit length could not express.
  const Message cases[] = {
      Make(MsgType::Connect, 0, 0, "QUARN_SERV", "BERECHNUNGEN"),
      Make(MsgType::Request, 7, kCfText, "BERECHNUNGEN", ""),
      Make(MsgType::Poke, 0xFFFFFFFFu, kCfText, "FROMKUNDE", "LOADKNR=\"4711\""),
      Make(MsgType::Poke, 3, 2, "item", std::string("a\0b\xFC", 4)),
      Make(MsgType::Execute, 9, 0, "", "HOLEDATEN"),
      Make(MsgType::Ack, 9, 0, "", ""),
      Make(MsgType::Data, 8, 0, "", std::string(70000, 'x')),
      Make(MsgType::NotProcessed, 1, 0, "", ""),
      Make(MsgType::Busy, 2, 0, "", ""),
  };
  for (const Message& m : cases) {
    const std::string frame = Encode(m);
    Message back;
    std::size_t used = 0;
    ASSERT_EQ(DecodeFrame(frame, back, used), DecodeStatus::Complete) << int(m.type);
    EXPECT_EQ(used, frame.size());
    EXPECT_TRUE(back == m) << int(m.type);
  }
}

TEST(DdeWire, LayoutOfAConnectFrame) {
  const std::string frame = Encode(Make(MsgType::Connect, 0, 0, "S", "TO"));
  // The body is 6 fixed bytes, then each string behind its own 4-byte length: 6 + 4 + 1 + 4 + 2 =
  // 17. The length field does not count itself, so the frame has 21 bytes.
  const std::string expected =
      Le32(6 + 4 + 1 + 4 + 2) + std::string("\x01\x01", 2) + Le32(0) + Le32(1) + "S" + Le32(2) + "TO";
  EXPECT_EQ(frame, expected);
}

TEST(DdeWire, EveryPrefixOfAFrameNeedsMore) {
  const std::string frame = Encode(Make(MsgType::Poke, 5, kCfText, "item", "Grüße"));
  Message m;
  // Starts at a value no decode here returns, so the check for 0 proves that the decoder wrote it.
  std::size_t used = 99;
  for (std::size_t n = 0; n < frame.size(); ++n) {
    EXPECT_EQ(DecodeFrame(std::string_view(frame).substr(0, n), m, used), DecodeStatus::NeedMore) << n;
    EXPECT_EQ(used, 0u);
  }
}

TEST(DdeWire, FramesBackToBackAreTakenOneAtATime) {
  const Message a = Make(MsgType::Execute, 1, 0, "", "AKTIVATE");
  const Message b = Make(MsgType::Request, 2, kCfText, "BERECHNUNGEN", "");
  const std::string stream = Encode(a) + Encode(b);
  Message m;
  std::size_t used = 0;
  ASSERT_EQ(DecodeFrame(stream, m, used), DecodeStatus::Complete);
  EXPECT_TRUE(m == a);
  // The offset is read from `used` before the call overwrites it with the size of the second
  // frame.
  ASSERT_EQ(DecodeFrame(std::string_view(stream).substr(used), m, used), DecodeStatus::Complete);
  EXPECT_TRUE(m == b);
}

TEST(DdeWire, BrokenFramesAreRefused) {
  const std::string hdr = std::string("\x01", 1);  // version
  struct Case {
    const char* what;
    std::string frame;
    DecodeStatus expected;
  };
  // Type and transaction without the version byte, so that each case can put its own version in
  // front.
  const std::string ack = std::string("\x81", 1) + Le32(1);
  // TooLarge stands for a length outside the permitted range on either side, so 0 and 5 give it
  // too, being below the 6 fixed bytes. Malformed means that the length was acceptable but the
  // content was not.
  const Case cases[] = {
      {"body shorter than the fixed part", Le32(5) + hdr + ack.substr(0, 4), DecodeStatus::TooLarge},
      {"body length zero", Le32(0), DecodeStatus::TooLarge},
      {"body beyond the limit", Le32(static_cast<std::uint32_t>(kMaxFrameBody + 1)), DecodeStatus::TooLarge},
      {"body length 4 GiB", Le32(0xFFFFFFFFu) + "xxxx", DecodeStatus::TooLarge},
      {"unknown version", Le32(6) + std::string("\x02", 1) + ack, DecodeStatus::Malformed},
      {"unknown type", Le32(6) + hdr + std::string("\x05", 1) + Le32(1), DecodeStatus::Malformed},
      {"type zero", Le32(6) + hdr + std::string("\x00", 1) + Le32(1), DecodeStatus::Malformed},
      {"bytes after the last field", Le32(7) + hdr + ack + "z", DecodeStatus::Malformed},
      {"string longer than the body", Le32(6 + 4 + 2) + hdr + std::string("\x04", 1) + Le32(1) + Le32(3) + "ab",
       DecodeStatus::Malformed},
      {"string length beyond 2 GiB", Le32(6 + 4) + hdr + std::string("\x04", 1) + Le32(1) + Le32(0x80000001u),
       DecodeStatus::Malformed},
      {"missing format of a request", Le32(6 + 1) + hdr + std::string("\x02", 1) + Le32(1) + "x",
       DecodeStatus::Malformed},
      {"connect without topic", Le32(6 + 4 + 1) + hdr + std::string("\x01", 1) + Le32(0) + Le32(1) + "S",
       DecodeStatus::Malformed},
  };
  for (const Case& c : cases) {
    Message m;
    std::size_t used = 42;
    EXPECT_EQ(DecodeFrame(c.frame, m, used), c.expected) << c.what;
    EXPECT_EQ(used, 0u) << c.what;
  }
}

TEST(DdeWire, EncoderRefusesABodyBeyondTheLimit) {
  std::string out = "keep";
  Message m = Make(MsgType::Data, 1, 0, "", std::string(kMaxFrameBody, 'x'));
  EXPECT_FALSE(EncodeFrame(m, out));
  EXPECT_EQ(out, "keep");
  // Leaves room for the 6 fixed bytes and the 4-byte length of the text; the name of a Data
  // message takes no space.
  m.text.resize(kMaxFrameBody - (kFrameHeaderSize - 4) - 4);  // exactly at the limit
  out.clear();
  EXPECT_TRUE(EncodeFrame(m, out));
  Message back;
  std::size_t used = 0;
  EXPECT_EQ(DecodeFrame(out, back, used), DecodeStatus::Complete);
  EXPECT_EQ(back.text.size(), m.text.size());
}
