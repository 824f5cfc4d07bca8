/*
 * Turns a back-ventilation case into plain flags and label texts without touching a widget. Each
 * view starts with its flags off; the case then switches on what it shows and fills all four zone
 * labels, so nothing carries over from the case shown before.
 */
#include "pages/core/basic_data_view.h"

#include "pages/core/basic_texts.h"

namespace pages {

int GrunddatenFall(int schachtSpalte) {
  return schachtSpalte == kFallGleichstrom || schachtSpalte == kFallGegenstrom ? schachtSpalte : kFallOhne;
}

CGrunddatenAnsicht GrunddatenAnsicht(int fall) {
  CGrunddatenAnsicht a;
  // Loaded for every case, although only cases 1 and 2 set a flag that shows it.
  a.hinweisLang = kTxtLangWieMuendung.Lade();
  switch (fall) {
    case kFallGleichstrom:
      a.freienFeld = true;
      a.hinweisLangOben = true;
      a.kaltLangFeld = true;
      a.labelFreien = kTxtImFreienKurz.Lade();
      a.labelMuendung = kTxtMuendungKurzTrocken.Lade();
      a.labelMuendungFeucht = kTxtMuendungLangFeucht.Lade();
      a.labelKalt = kTxtKaltbereichKurz.Lade();
      break;
    case kFallGegenstrom:
      a.freienFeld = true;
      a.hinweisLangOben = true;
      a.hinweisLangUnten = true;
      a.labelFreien = kTxtImFreienKurz.Lade();
      a.labelMuendung = kTxtMuendungTrocken.Lade();
      a.labelMuendungFeucht = kTxtMuendungFeucht.Lade();
      a.labelKalt = kTxtKaltbereichKurz.Lade();
      break;
    default:
      a.hinweisWieMuendung = true;
      a.labelFreien = kTxtImFreien.Lade();
      a.labelMuendung = kTxtMuendungTrocken.Lade();
      a.labelMuendungFeucht = kTxtMuendungFeucht.Lade();
      a.labelKalt = kTxtKaltbereich.Lade();
      break;
  }
  return a;
}

CAussenluftLabels AussenluftLabels(bool mehrfach) {
  if (!mehrfach) return {};
  // The order follows the struct, pressure before temperature, although the ids run the other way
  // (1077, then 1076).
  return {kTxtDruckbedingung.Lade(), kTxtTemperaturbedingung.Lade()};
}

}  // namespace pages
