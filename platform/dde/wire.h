// Wire format of the conversations between our processes (see dde.h for the conversations).
//
// A conversation is one Unix-domain stream connection. Every message travels as one frame:
//
//   offset size  field
//   0      4     body length: the number of bytes after this field, little-endian,
//                6 .. kMaxFrameBody
//   4      1     version: kWireVersion
//   5      1     type: MsgType
//   6      4     transaction number, little-endian: chosen by the client, echoed by the answer
//                (0 for Connect and its answer); an answer whose number is not the one the
//                client waits for is the late answer of a timed-out transaction and is dropped
//   10     ...   the fields of the type, in this order, each only where the type has it:
//                  u16 format  Request, Poke: clipboard format (kCfText = 1, CF_TEXT)
//                  str name    Connect: service; Request, Poke: item
//                  str text    Connect: topic; Poke: data; Execute: command; Data: data
//                where str = u32 byte count (little-endian) + that many bytes.
//
// Texts of the clipboard text format travel in Windows-1252 without a terminating zero; the
// caller converts to and from UTF-8. Client messages: Connect, Request, Poke, Execute. Server
// answers: Ack (connect accepted, poke or execute processed), Data (the answer of a request),
// NotProcessed (refused or not handled), Busy. A disconnect is the close of the connection.
//
// A frame is malformed when its version or type is unknown, when a string runs past the end of
// the body or when bytes are left over after the last field; a body length outside 6 ..
// kMaxFrameBody is refused from the first four bytes, before anything is allocated. The
// receiver of a malformed or oversized frame closes the connection: after such a frame the
// stream can no longer be trusted to be in step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat::dde {

constexpr std::uint8_t kWireVersion = 1;
// Largest body of one frame. Tag texts of the largest installations are a few hundred kB; the
// bound keeps a broken or hostile peer from making us allocate without limit.
constexpr std::size_t kMaxFrameBody = 16u * 1024u * 1024u;
constexpr std::size_t kFrameHeaderSize = 10;  // length field + version + type + transaction
constexpr std::uint16_t kCfText = 1;

enum class MsgType : std::uint8_t {
  Connect = 0x01,
  Request = 0x02,
  Poke = 0x03,
  Execute = 0x04,
  Ack = 0x81,
  Data = 0x82,
  NotProcessed = 0x83,
  Busy = 0x84,
};

// One decoded frame. `name` and `text` hold the bytes as they travel (Windows-1252 for
// CF_TEXT); fields a type does not have stay empty.
struct Message {
  MsgType type = MsgType::NotProcessed;
  std::uint32_t transaction = 0;
  std::uint16_t format = 0;
  std::string name;
  std::string text;
};

bool operator==(const Message& a, const Message& b);

// Appends the frame of `msg` to `out`; false (and `out` unchanged) when the body would exceed
// kMaxFrameBody.
bool EncodeFrame(const Message& msg, std::string& out);

enum class DecodeStatus {
  Complete,   // `out` holds the first frame of the buffer; `consumed` is its size
  NeedMore,   // the buffer holds only the beginning of a frame
  Malformed,  // the first frame is not a valid message
  TooLarge,   // the first frame announces a body beyond kMaxFrameBody (or below the minimum)
};

// Decodes the first frame at the start of `buffer`. Never reads past the buffer, never
// allocates more than the buffer holds.
DecodeStatus DecodeFrame(std::string_view buffer, Message& out, std::size_t& consumed);

// Whether a type is sent by clients (true) or by servers (false); unknown types give false.
bool IsClientMessage(MsgType type);

}  // namespace plat::dde
