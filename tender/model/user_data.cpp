/*
 * Reads the user's firm, address and contact texts from the [Anwender] section of a profile file
 * in the program folder. The path is built once, then every field goes through one helper that
 * fetches its key and shortens the text.
 */
#include "tender/model/user_data.h"

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace velk {
namespace {

std::string Lies(const char* key, const std::string& datei) {
  // A missing key yields the empty default.
  std::string wert = plat::GetPrivateProfileString("Anwender", key, "", datei);
  // At most 49 characters, counted as characters so a cut never splits an umlaut.
  std::size_t i = 0;
  for (int n = 0; n < 49 && i < wert.size(); ++n) {
    char32_t c;
    const std::size_t len = plat::DecodeUtf8(wert, i, c);
    // A decoded length of 0 still moves on by one byte, so the loop cannot stand still.
    i += len ? len : 1;
  }
  wert.resize(i);
  return wert;
}

}  // namespace

AnwenderDaten LeseAnwenderDaten() {
  const std::string datei = plat::NormalizePath(plat::ProgramFolder() + "/Anwender.dat");
  AnwenderDaten d;
  d.Name1 = Lies("Name1", datei);
  d.Name2 = Lies("Name2", datei);
  d.Strasse = Lies("Strasse", datei);
  d.PLZOrt = Lies("PLZOrt", datei);
  d.Tel = Lies("TEL", datei);
  d.Fax = Lies("FAX", datei);
  d.EMail = Lies("eMail", datei);
  d.Url = Lies("WWW", datei);
  d.Handy = Lies("Handy", datei);
  return d;
}

}  // namespace velk
