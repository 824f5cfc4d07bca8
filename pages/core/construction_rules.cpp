/*
 * Picks the default construction type, builds the manufacturer and system lists from table records
 * and finds the entry that belongs to a stored layer. The functions keep no state and work only on
 * their arguments, so their results follow the order of the records passed in. The sign of an
 * entry's item data links the list functions: SystemListe writes a record number for a system, 0
 * for a heading and the negated number for a material, and EintragText and EintragEinerSchicht
 * look up a record only when the value is positive.
 */
#include "pages/core/construction_rules.h"

#include <algorithm>

namespace pages {

// The order of the checks decides. A connecting piece ignores the pipe kind, and pipe kind 0 gives
// 2 even for a top attachment. Pipe kind 1 under positive pressure gives 16, but 8 when it is the
// top attachment.
int BauartNummer(const BauartLage& lage) {
  if (lage.verbindungsstueck) return lage.ueberdruck ? 8 : 1;
  if (lage.rohrArt == 0) return 2;
  if (lage.aufsatz) return lage.ueberdruck ? 8 : 16;
  if (lage.rohrArt == 1) return 16;
  return lage.ueberdruck ? 8 : 16;
}

std::string StandardBauartText(bool verbindungsstueck, int variantenSystem, const std::string& variantenBezeichnung,
                               const std::string& profilBauart) {
  // An empty designation, which SystemBezeichnung returns for an unknown number, falls through to
  // the profile text.
  if (!verbindungsstueck && variantenSystem > 0 && !variantenBezeichnung.empty()) return variantenBezeichnung;
  return profilBauart;
}

std::string SystemBezeichnung(const std::vector<BauartSatz>& bauart, int sysnr) {
  // Records without a system number hold 0, so without this check 0 would find the first of them.
  if (sysnr <= 0) return {};
  for (const BauartSatz& b : bauart)
    if (b.sysnr == sysnr) return b.bezeichnung;
  return {};
}

bool IstUeberschrift(const ListenEintrag& e) { return !e.text.empty() && e.text.front() == '@'; }

int WaehlbarerEintrag(const std::vector<ListenEintrag>& eintraege, int index) {
  if (index < 0) return -1;
  // The search only runs forward: in "@A", "x", "@B" index 0 gives 1, while index 2 gives -1. An
  // index past the end also gives -1.
  for (int i = index; i < static_cast<int>(eintraege.size()); ++i)
    if (!IstUeberschrift(eintraege[static_cast<std::size_t>(i)])) return i;
  return -1;
}

std::string AnzeigeBezeichnung(const std::string& bezeichnung) {
  // "A-Rohr" becomes "Rohr", and a text of just two characters such as "A-" becomes empty.
  if (bezeichnung.size() >= 2 && bezeichnung[1] == '-') return bezeichnung.substr(2);
  return bezeichnung;
}

namespace {

bool BeginntMit(const std::string& text, const std::string& anfang) {
  return text.size() >= anfang.size() && text.compare(0, anfang.size(), anfang) == 0;
}

}  // namespace

Liste HerstellerListe(const std::vector<BauartSatz>& bauart, const std::vector<HerstellerSatz>& herstell, bool schacht,
                      bool schornstein, int aktuell) {
  Liste liste;
  std::string gemerkt;
  for (const BauartSatz& b : bauart) {
    if (schacht ? !b.schacht : !b.geeignet) continue;
    int nummer = b.hersteller;
    // With -1 such a record no longer matches a manufacturer row numbered 0, so that row gets no
    // entry through it.
    if (!schacht && schornstein && nummer == 0) nummer = -1;
    for (const HerstellerSatz& h : herstell) {
      if (h.hnr != nummer) continue;
      const bool vorhanden = std::any_of(liste.eintraege.begin(), liste.eintraege.end(),
                                         [&](const ListenEintrag& e) { return BeginntMit(e.text, h.name); });
      if (!vorhanden) liste.eintraege.push_back({h.name, h.hnr});
      // The name is remembered even when no entry was added for it, because the selection below
      // searches by text and not by number.
      if (h.hnr == aktuell && gemerkt.empty()) gemerkt = h.name;
    }
  }
  // Returning here leaves the selection at -1, so index 0 is set only when an entry exists.
  if (liste.eintraege.empty()) return liste;
  liste.auswahl = 0;
  // The search uses the same prefix test as the duplicate check, so a name that a longer entry
  // already covered selects that entry.
  if (!gemerkt.empty())
    for (std::size_t i = 0; i < liste.eintraege.size(); ++i)
      if (BeginntMit(liste.eintraege[i].text, gemerkt)) {
        liste.auswahl = static_cast<int>(i);
        break;
      }
  return liste;
}

Liste SystemListe(const std::vector<BauartSatz>& bauart, const std::vector<MaterialSatz>& material, int hersteller,
                  bool schacht, const ListenUeberschriften& ueberschriften) {
  Liste liste;
  if (hersteller == 0) liste.eintraege.push_back({"@" + ueberschriften.systeme, 0});
  // The pointers refer to the caller's records and are used only within this call, which sorts
  // without copying records.
  std::vector<const BauartSatz*> systeme;
  for (const BauartSatz& b : bauart) {
    if (b.hersteller != hersteller) continue;
    if (schacht ? !b.schacht : !b.geeignet) continue;
    systeme.push_back(&b);
  }
  // Layer 1 is ordered by designation; the shaft list keeps the table order.
  if (!schacht)
    std::stable_sort(systeme.begin(), systeme.end(),
                     [](const BauartSatz* a, const BauartSatz* b) { return a->bezeichnung < b->bezeichnung; });
  // Sorting used the full designation, and the prefix is removed only now. "A-Z" therefore comes
  // before "B-C" although the list shows "Z" and "C".
  for (const BauartSatz* b : systeme) liste.eintraege.push_back({AnzeigeBezeichnung(b->bezeichnung), b->satz});
  if (hersteller == 0) {
    liste.eintraege.push_back({"@" + ueberschriften.materialien, 0});
    // Material 12 gets item data -12, so it cannot be mistaken for system record 12.
    for (const MaterialSatz& m : material)
      if (schacht ? m.schacht : m.erohr) liste.eintraege.push_back({m.bez, -static_cast<long>(m.matnr)});
  }
  return liste;
}

std::string Kennzeichnung(const BauartSatz& satz) {
  if (!satz.hatKlassi) return {};
  return satz.klnorm + " - " + satz.klassi;
}

namespace {

const BauartSatz* SatzVon(const std::vector<BauartSatz>& bauart, long satz) {
  for (const BauartSatz& b : bauart)
    if (b.satz == satz) return &b;
  return nullptr;
}

}  // namespace

std::string EintragText(const ListenEintrag& e, const std::vector<BauartSatz>& bauart) {
  // Headings and materials have item data of 0 or below and keep their plain text.
  if (e.daten <= 0) return e.text;
  const BauartSatz* b = SatzVon(bauart, e.daten);
  if (b == nullptr || !b->hatKlassi) return e.text;
  return e.text + " { " + Kennzeichnung(*b) + " }";
}

int EintragEinerSchicht(const std::vector<ListenEintrag>& eintraege, const std::vector<BauartSatz>& bauart, int sysnr,
                        const std::string& bezeichnung) {
  // The system number is tried over the whole list before any text, so a renamed system is still
  // found.
  if (sysnr > 0)
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
      const ListenEintrag& e = eintraege[i];
      if (e.daten <= 0) continue;
      const BauartSatz* b = SatzVon(bauart, e.daten);
      if (b != nullptr && b->sysnr == sysnr) return static_cast<int>(i);
    }
  if (bezeichnung.empty()) return -1;
  // The list shows system designations without their prefix, so a stored "A-Rohr" has to match the
  // entry "Rohr" as well.
  const std::string anzeige = AnzeigeBezeichnung(bezeichnung);
  for (std::size_t i = 0; i < eintraege.size(); ++i)
    if (!IstUeberschrift(eintraege[i]) && (eintraege[i].text == bezeichnung || eintraege[i].text == anzeige))
      return static_cast<int>(i);
  return -1;
}

double Wangendicke(const std::array<double, 5>& dicken, int rohrArt) {
  double summe = dicken[0] + dicken[1] + dicken[2];
  // With layers of 1, 30, 1, 40 and 115 mm, kinds 0 and 1 give 187 mm and the other kinds 32 mm.
  if (rohrArt == 0 || rohrArt == 1) summe += dicken[3] + dicken[4];
  return summe;
}

std::string HerstellerSchluessel(bool verbindungsstueck, bool aufsatz, bool schacht) {
  // The top attachment wins when both flags are set; with the shaft flag the key is then
  // "HerstellerSysA_S".
  std::string key = aufsatz ? "HerstellerSysA" : (verbindungsstueck ? "HerstellerSysV" : "HerstellerSysS");
  if (schacht) key += "_S";
  return key;
}

}  // namespace pages
