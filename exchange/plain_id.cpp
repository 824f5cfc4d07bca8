#include "exchange/plain_id.h"

bool IstEinfacheId(std::string_view id) {
  if (id.empty() || id.size() > 128) return false;
  // A leading "-" would read as an option on a command line.
  if (id.front() == '-') return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}
