// The text of a database field as the program's own string: exactly the field's characters and
// length, blanks and all, whatever follows the field in the record buffer.
#pragma once

#include <string_view>

#include "tagtext/quarn_string.h"

CQUARNString Str4ToQuarnString(std::string_view feld);
