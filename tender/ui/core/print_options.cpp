/*
 * Moves the print settings between the tender and a plain value struct and applies the rules that
 * tie them together. The values are read from the tender, adjusted by the rules after a click, and
 * written back on acceptance. The rules change only the struct and return which controls stay
 * enabled, so the tender is unaffected until the values are taken over.
 */
#include "tender/ui/core/print_options.h"

#include <string>

#include "platform/profile/profile.h"
#include "tender/model/tender_document.h"

namespace velk {

DruckOptionenWerte DruckOptionenAus(const CVELKDoc& doc) {
  DruckOptionenWerte w;
  w.art = doc.DruckArt >= 0 && doc.DruckArt <= 2 ? doc.DruckArt : -1;
  w.option = doc.AusschreibungsOption >= 0 && doc.AusschreibungsOption <= 2 ? doc.AusschreibungsOption : -1;
  // Only the value 1 counts as on; 2 or -1 reads as off.
  w.abschnittpreis = doc.AbschnittpreisAusweisen == 1 ? 1 : 0;
  w.gesamtsumme = doc.GesamtsummeAusweisen == 1 ? 1 : 0;
  w.mwst = doc.MwstAusweisen == 1 ? 1 : 0;
  w.kopf = doc.Kopfdruck;
  w.absender = doc.Absenderdruck;
  w.artikel = doc.Artikeldruck;
  w.mwstEp = doc.MwStEPdruck;
  w.anwender = doc.Anwenderdruck;
  w.firma = doc.Firmadruck;
  w.netto = doc.Druckmerker;
  return w;
}

DruckOptionenFreigabe ArtWechsel(DruckOptionenWerte& w) {
  DruckOptionenFreigabe f;
  f.anwender = w.kopf != 0;
  // Both switches are reset on each call, so a separate choice for either of them does not
  // survive.
  w.anwender = w.firma = w.kopf != 0 ? 1 : 0;
  // Also applies to -1, no kind chosen. Only for a tender do the article switch and the price
  // option keep the user's values.
  if (w.art != 1) {
    w.artikel = 1;
    w.option = 0;
    f.preisOptionen = false;
  }
  if (w.art == 2) {
    // The sender switch is merely disabled here; its value stays as it was.
    f.preisSchalter = f.absender = false;
    w.mwst = w.abschnittpreis = w.gesamtsumme = 1;
  }
  return f;
}

bool DruckOptionenUebernehmen(CVELKDoc& doc, const DruckOptionenWerte& w) {
  // Must be taken before the first assignment, as it is the state the change test compares with.
  const DruckOptionenWerte vorher = DruckOptionenAus(doc);
  const int artVorher = doc.DruckArt;
  if (w.art >= 0) doc.DruckArt = w.art;
  if (w.option >= 0) doc.AusschreibungsOption = w.option;
  doc.Kopfdruck = w.kopf;
  doc.Absenderdruck = w.absender;
  doc.Artikeldruck = w.artikel;
  doc.MwStEPdruck = w.mwstEp;
  doc.Anwenderdruck = w.anwender;
  doc.Firmadruck = w.firma;
  doc.AbschnittpreisAusweisen = w.abschnittpreis;
  doc.GesamtsummeAusweisen = w.gesamtsumme;
  doc.MwstAusweisen = w.mwst;
  // Reduced to 0 or 1 here, although it is read unreduced: a stored 2 becomes 1 and counts as a
  // change.
  doc.Druckmerker = w.netto != 0 ? 1 : 0;
  const std::pair<const char*, int> schluessel[] = {
      {"Kopfdruck", doc.Kopfdruck},        {"Absenderdruck", doc.Absenderdruck}, {"Artikeldruck", doc.Artikeldruck},
      {"m_nMwStEPdruck", doc.MwStEPdruck}, {"Anwenderdruck", doc.Anwenderdruck}, {"Firmadruck", doc.Firmadruck}};
  // Written on each acceptance, even when the tender itself did not change.
  for (const auto& [name, wert] : schluessel) plat::WriteProfileInt("LUL", name, wert);
  // The raw kind is compared as well, because the struct shows any kind outside 0 to 2 as -1: a
  // change from 5 to 7 would look equal there.
  const bool geaendert = !(DruckOptionenAus(doc) == vorher) || doc.DruckArt != artVorher;
  if (geaendert) doc.SetModifiedFlag();
  return geaendert;
}

}  // namespace velk
