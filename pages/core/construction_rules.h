// The construction-type page's rules without widgets: the number of a section's default
// construction type, the manufacturer and system lists built from the product tables, the
// heading entries and their skip, the wall thickness by pipe kind, the preset keys and which
// entry a stored layer keeps.
//
// The page hands the table contents over as plain records (in table order), so the lists can be
// built and tested without a database or a display.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pages {

// --- default construction type --------------------------------------------------------------------

// What decides the number n of the profile key "DefBauArt%d".
struct BauartLage {
  bool verbindungsstueck = false;  // a connecting piece (else a chimney section)
  int rohrArt = 0;                 // 0 single-walled ... 3 concentric air/flue-gas
  bool ueberdruck = false;         // the installation runs under positive pressure
  bool aufsatz = false;            // the chimney section is the top attachment
};
int BauartNummer(const BauartLage& lage);

// The default system text: a chimney section whose variant presets a system takes that system's
// designation while it is not empty; everything else the profile's default construction type.
std::string StandardBauartText(bool verbindungsstueck, int variantenSystem, const std::string& variantenBezeichnung,
                               const std::string& profilBauart);
struct BauartSatz;
// The designation of the system `sysnr` in the product systems; empty when none has that number.
std::string SystemBezeichnung(const std::vector<BauartSatz>& bauart, int sysnr);

// --- product tables as the page reads them ----------------------------------------------------------

// One record of the product-system table BAUART.
struct BauartSatz {
  long satz = 0;            // record number (item data of a system entry)
  int hersteller = 0;       // HERSTELLER
  std::string bezeichnung;  // BEZEICHNUN
  bool schacht = false;     // SCHACHT: a shaft system
  bool geeignet = true;     // the section's product check accepts it
  int sysnr = 0;            // SYSNR
  bool hatKlassi = false;   // the table has the column KLASSI
  std::string klnorm;       // KLNORM
  std::string klassi;       // KLASSI
};
// One record of the manufacturer table HERSTELL.
struct HerstellerSatz {
  int hnr = 0;
  std::string name;  // HERSTELLER
};
// One record of the material table MATERIAL (the flags the lists filter by).
struct MaterialSatz {
  int matnr = 0;
  std::string bez;
  bool erohr = false;    // may be an inner pipe
  bool schacht = false;  // may be a shaft
  bool daemm = false;    // insulation
  bool luft = false;     // still air
};

// One entry of a combo list: its text and item data.
struct ListenEintrag {
  std::string text;
  long daten = 0;
  bool operator==(const ListenEintrag&) const = default;
};
struct Liste {
  std::vector<ListenEintrag> eintraege;
  int auswahl = -1;  // index of the selected entry, -1 none
};

// Entries beginning with "@" are group headings.
bool IstUeberschrift(const ListenEintrag& e);
// The entry a click on `index` selects: a heading gives way to the first entry after it that is
// none; -1 when there is none.
int WaehlbarerEintrag(const std::vector<ListenEintrag>& eintraege, int index);
// A designation whose second character is "-" is shown without its first two characters.
std::string AnzeigeBezeichnung(const std::string& bezeichnung);

// The manufacturer list of layer 1 (`schacht` clear) or of the shaft: manufacturers of the
// records that the list accepts, each name once, item data its number; the entry of `aktuell`
// is selected, else the first. For layer 1 of a chimney section a record without manufacturer
// counts as none at all (no manufacturer-less systems there).
Liste HerstellerListe(const std::vector<BauartSatz>& bauart, const std::vector<HerstellerSatz>& herstell, bool schacht,
                      bool schornstein, int aktuell);

// The texts of the headings of the system lists (without their "@").
struct ListenUeberschriften {
  std::string systeme = "Systeme";
  std::string materialien = "Schichtmaterialien";
};
// The system list of layer 1 (`schacht` clear, records of the manufacturer by designation) or of
// the shaft (shaft records of the manufacturer in table order); manufacturer 0 adds the heading
// of the systems before them and the materials (inner-pipe or shaft materials, item data minus
// their number) under their own heading.
Liste SystemListe(const std::vector<BauartSatz>& bauart, const std::vector<MaterialSatz>& material, int hersteller,
                  bool schacht, const ListenUeberschriften& ueberschriften = {});

// The text an entry of the layer-1 list shows: for a system with a classification
// "Text { KLNORM - KLASSI }".
std::string EintragText(const ListenEintrag& e, const std::vector<BauartSatz>& bauart);
// The section's designation "KLNORM - KLASSI" of a system with a classification, empty without.
std::string Kennzeichnung(const BauartSatz& satz);

// Which entry shows a stored layer: the system entry of its system number, else the entry whose
// text equals its designation; -1 when the list offers neither. A stored layer that the list does
// not offer keeps its designation and values and is shown as free input.
int EintragEinerSchicht(const std::vector<ListenEintrag>& eintraege, const std::vector<BauartSatz>& bauart, int sysnr,
                        const std::string& bezeichnung);

// --- wall, presets --------------------------------------------------------------------------------

// The wall thickness: layers 1 to 3, plus layers 4 and 5 for pipe kinds 0 and 1.
double Wangendicke(const std::array<double, 5>& dicken, int rohrArt);

// The [Global] key of the manufacturer presets: "HerstellerSysA" for the top attachment,
// "HerstellerSysV" for a connecting piece, "HerstellerSysS" for a chimney section; the shaft's
// with "_S".
std::string HerstellerSchluessel(bool verbindungsstueck, bool aufsatz, bool schacht);

}  // namespace pages
