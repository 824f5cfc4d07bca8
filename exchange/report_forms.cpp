// Form paths and the print kind from section [LuL] of the program's settings.
#include "exchange/report_forms.h"

#include "foundation/helpers.h"
#include "platform/profile/profile.h"
#include "platform/report/report.h"

std::string ZntFormularPfad(ZntFormular formular) {
  const char* schluessel = "Formular1";
  const char* standard = "znt1.LST";
  switch (formular) {
    case ZntFormular::Einfach: break;
    case ZntFormular::Mehrfach:
      schluessel = "Formular1_MF";
      standard = "znt_MF2.LST";
      break;
    case ZntFormular::Oberflaeche:
      schluessel = "Formular1_OFT";
      standard = "znt_OFT.LST";
      break;
  }
  // The default serves twice: as the lookup's fallback value and as the replacement when the
  // lookup answers an empty text.
  const std::string vorgabe = GetProgPfad() + "\\" + standard;
  std::string pfad = plat::GetProfileString("LuL", schluessel, vorgabe);
  // An entry that is present but blank counts as no choice, so ResolveFormPath is handed a usable
  // name even then.
  if (pfad.empty()) pfad = vorgabe;
  return plat::report::ResolveFormPath(pfad);
}

int ZntFormularArt() { return plat::GetProfileInt("LuL", "Formular", 0); }
