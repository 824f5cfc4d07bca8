/*
 * Answers single questions of the start-up, the print job and the menus, each by a fresh look at
 * its source: profile entries, the environment's locale, the file system, the string table or the
 * running application. The functions keep no state between calls and do not call each other, so
 * their order is free. Failure shows in the result: a fallback value, an empty path with a reason,
 * or a command that stays disabled.
 */
#include "app/start_services.h"

#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>

#include "app/application.h"
#include "app/command_line.h"
#include "document/calc_document.h"
#include "foundation/strings.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"

std::string ProfilPfad(const std::string& programmOrdner, const std::string& programmName) {
  std::string pfad = programmOrdner + "/" + programmName + ".INI";
  const std::string sprache = plat::GetPrivateProfileString("Global", "Sprache", "", programmOrdner + "/ZntLng.ini");
  if (!sprache.empty()) {
    // The path ends in ".INI" at this point, so the last dot is the one before the extension, even
    // when a folder or the program name contains dots.
    const std::size_t punkt = pfad.rfind('.');
    pfad = pfad.substr(0, punkt) + "_" + sprache + ".INI";
  }
  return pfad;
}

std::string LeseDezimalTrenner() {
  std::string trenner = plat::GetProfileString("intl", "sDecimal", "");
  if (!trenner.empty()) return trenner;
  // A separate locale object: the process keeps the "C" locale every number routine relies on.
  locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (loc != static_cast<locale_t>(nullptr)) {
    const char* p = nl_langinfo_l(RADIXCHAR, loc);
    // The text belongs to the locale object and has to be copied before freelocale.
    if (p && *p) trenner = p;
    freelocale(loc);
  }
  return trenner.empty() ? "." : trenner;
}

std::string SucheDruckProjekt(const std::string& ordner, const std::string& projekt, std::string& fehler) {
  if (!IstEinfacherDateiname(projekt)) {
    fehler = "Der Projektname \"" + projekt + "\" ist kein einfacher Dateiname.";
    return {};
  }
  const std::string basis = OrdnerMitTrenner(ordner.empty() ? "." : ordner) + projekt;
  for (const char* endung : {".JX1", ".JX3"}) {
    const std::string pfad = plat::ResolvePathNoCase(basis + endung);
    struct stat st {};
    // A folder with a matching name is passed over, and .JX1 wins when both files exist.
    if (::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return pfad;
  }
  fehler = "Das Projekt \"" + projekt + "\" wurde in " + ordner + " nicht gefunden.";
  return {};
}

CDokumentEndung DokumentEndungFuerVorgabe(int vorgabe) {
  switch (vorgabe) {
    case -1: return {LoadString(1332), LoadString(1335)};
    case 1: return {LoadString(1333), LoadString(1336)};
    case 2: return {LoadString(1334), LoadString(1337)};
    default: return {".jx1", "QK13384W einfach (*.jx1)"};
  }
}

bool AngebotImMenue() { return plat::GetProfileInt("VELK", "VELK", 0) != 0; }

bool AngebotAktiv() {
  // The tender belongs to the document the program answers for: it must hold a calculation.
  const CZenthorApp* app = CZenthorApp::Get();
  const CZenthorDoc* doc = app != nullptr ? app->FindeAntwortDokument() : nullptr;
  return doc != nullptr && doc->GetBerechnet() != 0;
}

void EntferneMenueEintrag(std::vector<int>& ids, std::size_t pos) {
  if (pos >= ids.size()) return;
  const bool hatVorher = pos > 0;
  const bool hatNachher = pos + 1 < ids.size();
  const bool vorherTrenner = !hatVorher || ids[pos - 1] == 0;
  const bool nachherTrenner = !hatNachher || ids[pos + 1] == 0;
  // The neighbours were judged before this erase because it shifts the positions. With ids 5 0 7 0
  // 9, removing 7 at position 2 leaves 5 0 0 9, and then the separator at position 1 goes, giving
  // 5 0 9.
  ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(pos));
  if (!(vorherTrenner && nachherTrenner) || !(hatVorher || hatNachher)) return;
  if (hatVorher)
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(pos - 1));
  else
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(pos));
}
