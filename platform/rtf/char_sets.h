// Code page helpers of the RTF reader and writer (internal to the layer).
#pragma once

#include "platform/text/text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace plat::rtf {

// The character of byte `b` in Windows code page `codePage` (1252, 1251 or 437; any other is
// taken as 1252).
char32_t DecodeByte(unsigned char b, int codePage);
// The Windows-1252 byte of `cp`, or -1 when 1252 has no such character.
int EncodeCp1252(char32_t cp);
using plat::AppendUtf8;
// Decodes one valid UTF-8 sequence at `pos` and moves past it; false (pos unchanged) when the
// bytes there are no valid UTF-8 sequence.
bool NextUtf8(std::string_view s, std::size_t& pos, char32_t& cp);

}  // namespace plat::rtf
