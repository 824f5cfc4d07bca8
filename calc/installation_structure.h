// The structure of the whole flue-gas installation ("Aufbau Feuerungsanlage").
//
// One object per document holds every installation-wide choice: the six numbers of the variant
// record, the component choices of a single occupancy, the occupancy table of a multiple
// occupancy with its place tables, the per-heat-generator calculation settings and the basic
// data of the calculation. The modules only read it (mostly through IstAnordnung); the set-up
// pages edit a working copy that is assigned back, which is why copy and comparison cover every
// stored value.
//
// The occupancy row count and the place count belong to each object: a loaded document may carry
// other counts than the profile, and loading one document must not resize the tables of another.
// The profile only gives the start value of new objects.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/basic_data.h"
#include "calc/document_query.h"
#include "foundation/object.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

// A rectangular table of typed integers, one row per occupancy, cells row by row.
class CWShortMatrix {
 public:
  CWShortMatrix() = default;
  CWShortMatrix(int zeilen, int spalten) { Erzeuge(zeilen, spalten); }

  // Rebuilds the table with default cells; a zero or negative dimension gives no cells.
  void Erzeuge(int zeilen, int spalten);
  int GetZeilen() const { return m_nZeilen; }
  int GetSpalten() const { return m_nSpalten; }
  // Cell (row, column), both 0-based; the caller keeps within the dimensions.
  CWShort& At(int zeile, int spalte) { return m_Zellen[Index(zeile, spalte)]; }
  const CWShort& At(int zeile, int spalte) const { return m_Zellen[Index(zeile, spalte)]; }
  bool Gueltig(int zeile, int spalte) const {
    return zeile >= 0 && zeile < m_nZeilen && spalte >= 0 && spalte < m_nSpalten;
  }
  std::vector<CWShort>& Zellen() { return m_Zellen; }

 private:
  std::size_t Index(int zeile, int spalte) const {
    return static_cast<std::size_t>(zeile) * static_cast<std::size_t>(m_nSpalten) + static_cast<std::size_t>(spalte);
  }
  int m_nZeilen = 0;
  int m_nSpalten = 0;
  std::vector<CWShort> m_Zellen;
};

// One rectangle of the occupancy sketch [sketch units] with the heat generator it shows.
struct CSkizzenRechteck {
  int m_nLinks = 0, m_nOben = 0, m_nRechts = 0, m_nUnten = 0;
  int m_nBelegung = 0;  // occupancy row, from 1
  int m_nPlatz = 0;     // place within the row, from 1
};

class CAufBauE : public CObject, public CQUARNBase, public CDokumentTeil {
 public:
  // Upper bounds of the occupancy rows and places an object accepts (from the profile or a file).
  static constexpr int MAX_BELEGUNGEN = 50;
  static constexpr int MAX_PLAETZE = 50;
  // Most chimney sections and common connecting pieces a file may ask for; the structure build
  // makes that many modules before their records are read.
  static constexpr int MAX_ABSCHNITTE = 100;
  // The fewest bytes one module record takes in a file (every record holds several values).
  static constexpr std::size_t MIN_MODUL_BYTES = 16;
  // Kinds of the structure's navigator items.
  enum { NAV_BELEGUNG = 1, NAV_GRUPPEN = 2, NAV_ANZ_VERB = 3, NAV_KOMPONENTEN = 4, NAV_NACHWEIS = 5 };

  CAufBauE();
  CAufBauE(const CAufBauE& other);
  ~CAufBauE() override;

  // --- arrangement code ----------------------------------------------------------------------
  // True when every non-zero hexadecimal digit of `muster` appears unchanged in the arrangement
  // code (0 matches everything).
  bool IstAnordnung(std::uint32_t muster) const;
  // Shaft kind of the arrangement code: 0 none, 1 not back-ventilated, 2 back-ventilated,
  // 3 concentric.
  int GetSchachtArt() const;
  // Column of the basic data's defaults: 1 for shaft kind 2, 2 for shaft kind 3, else 0.
  int GetSchachtSpalte() const;
  // True for a room-air independent arrangement whose outlet takes in combustion air.
  bool HatLuftEintritt() const;
  int GetLage() const { return m_Lage.m_nWert; }
  std::uint32_t GetAnordnung() const { return static_cast<std::uint32_t>(m_AnordnungsCode.m_nWert); }
  void SetAnordnung(std::uint32_t code) { m_AnordnungsCode.m_nWert = static_cast<std::int32_t>(code); }
  // Document query 2: true for a multiple occupancy.
  bool IsMehrfachBelegung() const;
  // Links the structure and its basic data to the document that owns them.
  void SetzeDokument(CDokumentAbfrage* dokument) override;
  // Arrangement from the system type 1..20 of a loaded template.
  void SetAnordnungNachTyp(int typ);
  // Reads up to six numbers "%d %d %d %d %d %d"; missing numbers leave their members unchanged.
  void LeseVariante(const std::string& text);
  std::string GetVariantenText() const;
  // The six choices of a variant text, when every one is a choice the structure offers: operating
  // mode and operation 0/1, supply 0/1, position 0..2, an arrangement code of that supply's tree,
  // top attachment 0/1 (missing: "nein"). A text with fewer than five numbers or a choice outside
  // these (a damaged table) gives none, and `grund` says why in German.
  struct VariantenWahl {
    int betriebsart = 0;
    int nassTrocken = 0;
    int zuluft = 0;
    int lage = 0;
    std::uint32_t code = 0;
    int aufsatz = 0;
  };
  static std::optional<VariantenWahl> PruefeVariantenText(std::string_view text, std::string* grund = nullptr);
  // The arrangement codes the supply (1 room-air independent, else dependent) offers.
  static const std::vector<std::uint32_t>& AnordnungsCodes(int zuluft);
  void UebernehmeVariante(const CAufBauE& other);
  void SetVorgabenNachAnordnung();
  // True when no iteration switch and no calculation setting is set (document query 92).
  bool IsLeer() const;

  // --- convenience reads of the engine ---------------------------------------------------------
  bool IstNassbetrieb() const { return m_NassTrocken.m_nWert != 0; }
  int GetBelegungen() const { return m_Belegungen.m_nWert; }
  // Exhaust-air valve setting of occupancy row `zeile` (0-based); 0 outside the table.
  int GetAbluftVentil(int zeile) const;
  // Heat generators of occupancy row `zeile` (0-based); 0 outside the table.
  int GetWaermeerzeuger(int zeile) const;
  // Basic data with the outside-air sets computed, for modules used without a structure.
  static const CGrunddaten& GetStandardGrunddaten();
  CGrunddaten& GetGrunddaten() { return m_Grunddaten; }
  const CGrunddaten& GetGrunddaten() const { return m_Grunddaten; }

  // --- place tables --------------------------------------------------------------------------------
  int GetBelegAnzahl() const { return m_nBelegAnz; }  // occupancy rows B of this object
  int GetPlatzAnzahl() const { return m_nPlatzAnz; }  // heat-generator places F per row
  // Sets both counts (clamped to 1..MAX) and rebuilds the tables with their defaults.
  void SetzeAnzahlen(int belegungen, int plaetze);
  void ErzeugeElementTabellen();
  // Control id of place-table cell (row 0..4, column 0..9); 0 for any other cell.
  static int GetElementId(int zeile, int spalte);

  // The start counts of new objects, read once per process from [Global] "Belegung" and
  // "BelegFst" (a profile value counts only above 5). Tests reset them to read again.
  static int GetStandardBelegungen();
  static int GetStandardPlaetze();
  static void ResetStandardAnzahlenForTest();

  // --- occupancy sketch (geometry; the GUI draws from it) -------------------------------------------
  // Lays the sketch out for a client area of `breite` x `hoehe` pixels and refills m_Rechtecke
  // with the rectangle of every heat generator.
  void BerechneBelegungsSkizze(int breite, int hoehe);
  // Occupancy and heat-generator number (both from 1) of the first rectangle containing (x, y);
  // left and top edges inside, right and bottom outside.
  bool TrefferElement(int x, int y, int& belegung, int& platz) const;
  bool GetElementRect(int belegung, int platz, CSkizzenRechteck& rechteck) const;

  // --- copy, compare, archive ------------------------------------------------------------------
  CAufBauE& operator=(const CAufBauE& other);
  bool operator==(const CAufBauE& other) const;
  bool operator!=(const CAufBauE& other) const { return !(*this == other); }
  void Serialize(plat::Archive& ar) override;
  void SerializeElemente(plat::Archive& ar);
  // The basic data belong to the structure's record; the document may register its own
  // writer/reader of them here. Without one, CGrunddaten::Serialize writes them.
  using GrunddatenArchiv = std::function<void(CGrunddaten&, plat::Archive&)>;
  static GrunddatenArchiv SetGrunddatenArchiv(GrunddatenArchiv f);

  // --- CQUARNBase ------------------------------------------------------------------------------------
  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;
  int GetStatus() const { return m_nEingabeStatus; }

  // The working copy the set-up pages edit: this object normalised (unset choices become 0), then
  // copied; an unset AbsVerb becomes 3 and a set trouser-piece marker restores Hosenstueck 3.
  std::unique_ptr<CAufBauE> ErzeugeArbeitskopie();
  // Takes the pages' working copy over. The occupancy kind is switched through document queries
  // 84/85 as the copy needs; `anwenden` is the document's take-over of the copy (assignment when
  // empty). Returns false when nothing changed.
  bool UebernehmeArbeitskopie(CAufBauE& kopie, const std::function<void(CAufBauE&)>& anwenden = {});

  // Adds the structure's navigator items (headless: nothing). `hatKind` answers whether the
  // parent already has a child of a kind; the GUI passes its tree walk.
  void FuelleNavigator(std::intptr_t eltern, bool elternHatKinder, const std::function<bool(int)>& hatKind,
                       bool unbeschraenkt);

  // --- members in declared order ---------------------------------------------------------------------
  CWShort m_Anordnung;                        // arrangement kind of documents before version 54
  CWShort m_AlteVariante;                     // variant number of documents before version 54
  CWShort m_AbsSchorn;                        // chimney sections: 0, 1, 2 for one, two, three sections
  CWShort m_Sanierung;                        // renovation (liner in an existing shaft)
  CWShort m_Aufsatz;                          // top attachment no/yes
  CWShort m_AbgasAbluft;                      // exhaust-air admixture system no/yes
  CWShort m_Hosenstueck;                      // trouser-piece choice (2: in the chimney)
  CWShort m_Komponente;                       // further component choice of the components page (-1 unset)
  CWShort m_HosenMarker;                      // 1 when the take-over turned trouser-piece choice 3 into 2 (-1 unset)
  CWShort m_AbsVerb;                          // connecting-piece choice
  CWShort m_AnzWrz;                           // heat-generator count choice
  CWShort m_WrzArt;                           // kind of heat generator of a single occupancy
  CWShort m_Zuluft;                           // combustion air: 0 room-air dependent, 1 independent
  CWShort m_Nebenluft;                        // secondary-air device choice
  CWShort m_NebenluftOrt;                     // position of the secondary-air device
  CWShort m_WTauscher;                        // heat exchanger: 0 none, 1 in the connecting piece, 2 vertical
  CWShort m_Ueberstroem;                      // transfer opening no/yes
  CWShort m_Belegungen;                       // occupancies in use (default 1)
  std::vector<CWShort> m_AnzWaerme;           // heat generators per occupancy row
  std::vector<CWShort> m_Anschluss;           // 0 cascade, 1 collector, 2 double connection
  std::vector<CWShort> m_AbluftVentil;        // "Mit Abluftventil" per occupancy row (0..2, default 1)
  CWShortMatrix m_GruppeWaerme;               // group of each heat-generator place (0 = none), B x 2F
  CWShortMatrix m_GruppeVerb;                 // group of each connecting piece, B x 2F
  CWShortMatrix m_GruppeSchorn;               // group of each chimney section, B x 2F
  CWShortMatrix m_Raum;                       // installation-room number, B x 2F (default row + 1)
  CWShortMatrix m_Verb2;                      // second connecting-piece table, stored and compared only, B x 2F
  CWShortMatrix m_Abschnitte;                 // sections per connecting piece 1..3, B x 2F
  CWShortMatrix m_Einstellung[6];             // per heat generator: full load all/single, part load all/single,
                                              // temperature condition, maximum negative pressure; B x F
  CWShort m_KeineIteration;                   // calculate without iterations
  CWString m_VariantenName;                   // chosen variant (empty = none)
  CWShort m_Betriebsart;                      // operating mode (1: overpressure)
  CWShort m_NassTrocken;                      // wet/dry: 1 wet operation
  CWShort m_Lage;                             // position of the installation
  CWShort m_AnordnungsCode;                   // arrangement code (hex digits, see IstAnordnung), default 0x10000000
  std::int32_t m_nBauart = -1;                // construction number of the chosen VARIANTE record, -1 none
  CGrunddaten m_Grunddaten;                   // basic data of the calculation
  std::uint8_t m_bGleich = 1;                 // ANDed into operator==; the take-over clears it to force a change
  std::vector<CSkizzenRechteck> m_Rechtecke;  // occupancy-sketch rectangles, not copied

 private:
  // Converts the choices of documents before version 54 into the variant record.
  void KonvertiereAlteVariante();
  void SerializeAnordnung(plat::Archive& ar);

  int m_nBelegAnz = 5;  // occupancy rows B
  int m_nPlatzAnz = 5;  // places F per row
};
