#pragma once
// Checks for identifiers that come from outside (portal project ids, partner names) before they
// become part of a file name or a command line.

#include <string_view>

// True when the text is a non-empty plain id made of ASCII letters, digits, "-" and "_" only.
// Anything else (paths, spaces, quotes, shell or option characters) could change where a file
// lands or what a started program does, so callers refuse it.
bool IstEinfacheId(std::string_view id);
