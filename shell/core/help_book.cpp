/*
 * Locates the help book and picks the status bar's idle text by whether help is available.
 */
#include "shell/core/help_book.h"

#include <filesystem>
#include <system_error>

#include "foundation/strings.h"
#include "platform/profile/profile.h"

namespace hilfe {

namespace {
constexpr unsigned kHilfeHinweis = 57345;
constexpr const char* kBereit = "Bereit";
}  // namespace

std::string BuchPfad() { return plat::ProgramFolder() + "/qk13384.htb"; }

bool Vorhanden() {
  if (plat::GetProfileInt("Global", "Hilfe", 1) == 0) return false;
  std::error_code ec;
  // The error_code overload does not throw; a failed lookup gives false, and the prompt becomes
  // "Bereit".
  return std::filesystem::is_regular_file(BuchPfad(), ec);
}

std::string LeerlaufPrompt() { return Vorhanden() ? LoadString(kHilfeHinweis) : std::string(kBereit); }

}  // namespace hilfe
