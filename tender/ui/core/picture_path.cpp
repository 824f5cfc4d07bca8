/*
 * Builds the path of a product picture and looks for the file on disk. The path builder also
 * serves as the check of the match code, so the search calls it first and touches no folder when
 * the code is refused. The search then goes down one level at a time, comparing lower-cased names,
 * because the real spelling on disk may differ from the built path.
 */
#include "tender/ui/core/picture_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace velkui {

namespace {

std::string Klein(std::string s) {
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char above 0x7F can have.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool SchlichterName(const std::string& name) {
  // Two dots are refused anywhere in the name, so "a..b" fails as well.
  if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20; });
}

// The entry of `ordner` named `name` without regard to case; none when there is none.
std::optional<std::filesystem::path> Eintrag(const std::filesystem::path& ordner, const std::string& name) {
  std::error_code ec;
  const std::string gesucht = Klein(name);
  // The error-code overloads do not throw: a folder that is missing or unreadable ends the loop
  // and counts as no match. If two entries differ only in case, the one the iterator reaches first
  // wins.
  for (std::filesystem::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
    if (Klein(it->path().filename().string()) == gesucht) return it->path();
  }
  return std::nullopt;
}

}  // namespace

std::string BildOrdner(int sysNr) {
  switch (sysNr) {
    case 76:
    case 78: return "DOLVEX";
    case 80: return "PASMIR";
    case 90: return "MIRELO";
    case 95: return "TALIDO";
    case 110: return "KELDRIX";
    case 130: return "FESTRA";
    case 160: return "GRENO";
    case 180: return "ZIRO-Plus";
    case 185:
    case 190: return "ZIRO";
    case 200: return "DORVIK";
    case 220: return "SALPERO";
    case 240: return "HORNIK";
    default: return {};
  }
}

std::optional<std::string> BildPfad(const std::string& datenbankOrdner, int sysNr, const std::string& matchCode) {
  const std::string match = Klein(matchCode);
  if (!SchlichterName(match)) return std::nullopt;
  std::string pfad = datenbankOrdner;
  if (!pfad.empty() && pfad.back() != '/') pfad += '/';
  pfad += "BMP/";
  // System 80 with match code "AB12" gives "<db>/BMP/PASMIR/ab12.bmp"; system 0 has no folder and
  // gives "<db>/BMP/ab12.bmp".
  if (const std::string ordner = BildOrdner(sysNr); !ordner.empty()) pfad += ordner + "/";
  return pfad + match + ".bmp";
}

std::optional<std::string> FindeBild(const std::string& datenbankOrdner, int sysNr, const std::string& matchCode) {
  if (!BildPfad(datenbankOrdner, sysNr, matchCode)) return std::nullopt;
  std::optional<std::filesystem::path> ordner = Eintrag(datenbankOrdner, "BMP");
  // A system that has a folder is searched only there; if the folder is missing there is no
  // fallback to "BMP" itself.
  if (ordner && !BildOrdner(sysNr).empty()) ordner = Eintrag(*ordner, BildOrdner(sysNr));
  if (!ordner) return std::nullopt;
  const std::optional<std::filesystem::path> datei = Eintrag(*ordner, matchCode + ".bmp");
  std::error_code ec;
  // A directory that happens to carry the picture's name is not accepted.
  if (!datei || !std::filesystem::is_regular_file(*datei, ec)) return std::nullopt;
  return datei->string();
}

}  // namespace velkui
