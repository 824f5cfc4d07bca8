// The pipe section: common base of the connecting piece and the chimney section.
//
// A section carries flue gas (and, for a concentric section, combustion air in the annular gap
// around the flue pipe) over its length. Everything the two subclasses share lives here: the input
// values, the wall build-up and the resistance lists, the per-operating-state records of both
// calculation variants, and the whole calculation (heat transfer along the length, step kernels of
// the concentric air side, pressures and checks). The subclasses add their defaults, limits, pages
// and exports. The members keep the declared order of the section's record so that copy, compare,
// archive and report can be added on top without moving anything; the operations are spread over
// pipe_*.cpp by topic.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/combustion_air_duct.h"
#include "calc/designation.h"
#include "calc/exhaust_valve.h"
#include "calc/gas_state.h"
#include "calc/module.h"
#include "calc/single_resistances.h"
#include "calc/wall_resistance.h"
#include "foundation/object_array.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CAufBauE;
class CGrunddaten;
class CRechnen;
class CSKopf;
class CUeberStroem;

// One construction-type record kept from stored documents (only loaded, stored and deleted; the
// wall-thickness and inner-roughness proposals are read from it).
class CBauart : public CObject {
 public:
  void Serialize(plat::Archive& ar) override;

  struct Schicht {
    std::int16_t m_nCode = 0;
    double m_dWert = 0.0;
    std::int32_t m_nZahl = 0;
  };
  std::string m_strBezeichnung;
  double m_dWerte[4] = {};  // [0] wall-thickness proposal [m], [2] inner-roughness proposal [m]
  std::int16_t m_nCodes[2] = {};
  Schicht m_Schichten[5];
  std::int32_t m_nZahlen[3] = {};
  double m_dWert = -1.0;
};

class CRohr : public CModul, public CQUARNBase {
 public:
  // Wall-resistance mode: from the layers of the wall build-up.
  static constexpr int WDW_AUS_SCHICHTEN = 6;
  // Bits of the not-settled report per operating state.
  enum : std::uint8_t { OFFEN_BEHARRUNG = 1, OFFEN_OHNE_BEHARRUNG = 2 };

  CRohr();
  ~CRohr() override;
  CRohr(const CRohr&) = delete;
  // Copies everything of `other` (KopiereGruppen with KOPIE_ALLES); pipe_archive.cpp.
  CRohr& operator=(const CRohr& other);
  bool operator==(const CRohr& other) const;
  bool operator!=(const CRohr& other) const { return !(*this == other); }
  // The section's record inside the document archive (pipe_archive.cpp).
  void Serialize(plat::Archive& ar) override;

  // Groups copied by operator=: bit 4 values, bit 2 cross-section, bit 1 construction; -1 all.
  enum : int { KOPIE_KONSTRUKTION = 1, KOPIE_QUERSCHNITT = 2, KOPIE_WERTE = 4, KOPIE_ALLES = -1 };
  // Copies the groups `gruppen` (KOPIE_* bits) of `other` and leaves the rest: taking one
  // section's cross-section or construction over to the other sections copies just that group.
  void KopiereGruppen(const CRohr& other, int gruppen);
  // Interactive checks (an input page's take-over) may show the side-ratio warning as a box;
  // loading, imports and batch runs only get it in the message text.
  static void SetInteraktivePruefung(bool an);
  static bool IstInteraktivePruefung();

  // --- module operations ------------------------------------------------------------------------
  int GetArt() const override { return m_nArt; }
  bool SetzeQuerschnitt(double d, double a, double b, int form, double dSchacht, double w1, double w2,
                        int formSchacht) override;
  // Sets only the inner cross-section (form, diameter, sides) and lets the section compute its
  // geometry; a shaft or shell around it keeps its dimensions. Cross-section series and their
  // tables vary sections this way.
  void SetzeInnenquerschnitt(int form, double d, double a, double b);
  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                           const CAbgasZustand* zweiterEingang, int nurDurchlauf) override;
  void SetzeFolgeQuerschnitt(double flaeche) override;
  double GetEintrittsQuerschnitt() override { return m_A.m_dWert; }
  void SetzeFolgeLuftQuerschnitt(double flaeche) override;
  double GetLuftQuerschnitt() override;
  void GetZustandsWerte(int nichtGelesen, int variante, double& ein, double& aus) override;
  double GetUmgebungsTemperatur(int flag) override;
  void UebernehmeEintrittsWinkel(double& winkel) override;
  void SetzeSumme(double x) override { m_dSumme = x; }
  void AddiereSumme(double x) override;
  double GetSumme() override { return m_dSumme; }
  void ResetSumme() override;
  int HatAbzweig() override;
  void EntferneLetztenZustand() override;
  int EntferneZustand(int n) override;
  CAbgasZustand* Pruefe(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, int nurDurchlauf) override;
  void TauscheAnschluss(int& art, double& wert1, double& wert2) override;
  void GetStroemungsWerte(double& m, double& a, double& aLuft, double& mLuft, int variante) override;

  // --- own virtual operations ------------------------------------------------------------------
  virtual bool IstBefehlErlaubt(int befehl, int a, int b) = 0;
  virtual void GetZetaFilter(int& code) {}
  virtual double GetPruefTemperatur() { return 400.0; }
  virtual bool GetAbmessungen(double* dh, double* a, double* b, double* frei1, double* mantelDh, double* mantelA,
                              double* mantelB, double* frei2);
  virtual void SetzeRingspalt() {}
  virtual bool IstProduktZulaessig() { return true; }
  virtual bool IstProduktGeeignet() { return true; }
  virtual void GetSeitenTitel(std::string& titel) {}
  virtual int IstSchornstein() { return 0; }
  virtual void GetSystemFilter(std::string& filter, int flag, int system, int index) {}

  // --- CQUARNBase (the section handles an input change; the subclasses give the others) ---------
  int fnWechselEingabe(CWerte* wert) override;
  // Proposals from the construction-type records and the zone defaults (pipe_defaults.cpp).
  void fnGetVorschlag(CWerte* wert) override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }

  // --- calculation of one operating state (pipe_calculation.cpp) --------------------------------
  // One variant (1 = A with steady state, 0 = B without) into `rec`; false when a stepwise
  // section was not calculated for this variant.
  bool BerechneZustand(CRechnen& rec, double tu, double sh, CAbgasZustand& g, int variante);
  // Stepwise integration of a concentric section with its air side.
  bool BerechneAbschnitt(CRechnen& rec, double tu, double sh, CAbgasZustand& g, int variante);

  // --- step kernels and heat transfer (pipe_kernels.cpp) ----------------------------------------
  // One step of length h [m] from flue-gas temperature tIn and air temperature tBs [°C] at the
  // step start; with `iterieren` clear one evaluation at the record's present mean temperatures.
  bool BerechneTeilstueckRS(CRechnen& rec, double h, double tu, double tIn, double tBs, double sh,
                            const CAbgasZustand& g, int variante, bool iterieren, int schritt);
  bool BerechneTeilstueck(CRechnen& rec, double h, double tu, double tIn, double tBs, double sh, const CAbgasZustand& g,
                          int variante, bool iterieren);
  // Heat transfer of the section at flue-gas temperature t [°C] with S_H = 1; false when the
  // passes ended at their limit without the resistance settling.
  bool BerechneWaermeuebergang(double t, int flag, CRechnen& rec);
  void BerechneRestzonen();
  void FasseZonenZusammen();
  bool SetzeWdwNachLuftspalt();

  // --- combustion-air side (pipe_air_side.cpp) --------------------------------------------------
  void BerechneLuftQuerschnitt();
  double BerechneLuftseite(const CAbgasZustand& g, std::int16_t flags, std::int16_t index, double m, CRechnen& rec);

  // --- checks and gap geometry (pipe_checks.cpp) ------------------------------------------------
  int PruefeGeometrie();
  double GetRingspaltBreite() const;
  void BerechneSpaltWiderstand();
  void UebernehmeSchichtdicken(double& aussen, double& erste);
  bool PruefeGrenzWdw();

  // --- cross-section lookup (pipe_cross_section.cpp) ---------------------------------------------
  bool IstGueltigerQuerschnitt() const;
  void NaechsterQuerschnitt(int richtung);
  void SucheQuerschnitt(int richtung, int form, double* d, double* b2, double* b1, bool mantelSystem);
  double SucheNennweite(double x, double* w1s = nullptr) const;
  void SchaetzeQuerschnitt(int form, double m, double& d, double& b1, double& b2, double& a, double& u);
  bool LeseMantelGeometrie();
  bool SucheInnenZuMantel();
  static void LeseStandardInnenmasse();
  void GetGeometrieHinweis(std::string& text, std::vector<int>* ids, int& flag) const;
  std::string GetFieldText(int controlId) override;

  // --- accessors and pressure terms (pipe_states.cpp) --------------------------------------------
  bool GetZustandsWert(bool beharrung, int n, int art, double& wert) const;
  double GetZustandsGroesse(int n) const;
  int GetZustandsFlag(int n, bool beharrung) const;
  void GetZustandsDaten(int n, int& belegung, double& tiob, double& grenze, double& frei1, double& frei2) const;
  void GetGeschwindigkeit(int n, int& belegung, double& w, double& wMin) const;
  void HoleGeschwindigkeitsaenderung(int n, double& pg, double& faktor, double& rest);
  void AddiereGeschwindigkeitsaenderung(int n, double x);
  void AddiereDruckverlust(int n, double x);
  void EntferneZetaVerlust(int n, double& p);
  static int NeuerZustand(CObjektArray& array, CGrunddaten* grunddaten);
  // Largest bend angle [°] of the construction the first wall layer is taken from, -1 when the
  // layer is no construction, the table does not know it or gives no angle.
  double GetSystemWert() const;
  // Not-settled report of state n (OFFEN_* bits; 0 when everything settled or n is out of range).
  std::uint8_t GetNichtKonvergiert(int n) const;
  // State n settled: its heat-transfer loops and the friction factors of both records. A state
  // that did not settle has no solution.
  bool IstEingeschwungen(int n) const;

  // --- data helpers (pipe_section.cpp) ------------------------------------------------------------
  void BerechneUmgebungsTemperatur();
  void SetzeBedingtenWert(double x);
  void ErzeugeVerbLuft(CAufBauE* aufbau);
  // Deletes the records of construction-type list 2 (`welche` nonzero) or list 1 and empties it.
  void LeereBauartListe(int welche);
  // True when the kind is 3; a non-null `aufbau` stands in for the own structure while asking.
  bool GetArtMitGrunddaten(CAufBauE* aufbau);
  // Forwards to the combustion-air duct's pressure calculation; the duct must exist.
  double BerechneLuftDruck(const CAbgasZustand& g, int a, int b);

  // --- report lines, protocol and intermediate results (pipe_report.cpp, pipe_protocol.cpp) --------
  void AusgabeQuerschnitt(int& zeile, CObjektArray& liste, int form, CWDouble& d, CWDouble& a, CWDouble& b);
  void AusgabeZonen(int& zeile, CObjektArray& liste);
  void AusgabeWiderstaende(int& zeile, CObjektArray& liste, CZeta& zeta);
  void GetHerstellerName(std::string& name) const;
  void Ausgabe(CObjektArray& liste, int& zeile) override;
  void Zwischenergebnisse(int ersterZustand, int endZustand, int& zeile, CObjektArray& liste) override;

  // --- resistance export, defaults and print (pipe_export.cpp) -----------------------------------
  void SchreibeWiderstaende(std::string& text) override;
  void SetzeFeuerungsanschluss();
  // The profile key of the default construction type of category `kategorie` (the layer-1 form,
  // or the shaft form with `mantel`); the construction-type page writes its presets under the
  // same key, so a preset comes back in the next new section of that kind.
  static std::string BauartProfilSchluessel(const std::string& topic, int kategorie, int mantel, int art, bool aufsatz);
  std::string& GetBauartSchluessel(std::string& text, int kategorie, int mantel);
  std::string& GetStandardBauart(std::string& text, int kategorie, int mantel);
  void InitAufsatz();
  // Print lines of the section's input data (the print pass collects them for the protocol).
  void DruckeZeilen(int& zeile, int a, CObjektArray& liste);
  // The print pass: the same lines into the context's list and counter.
  void Drucken(CDruckKontext* kontext, int a, int b) override;
  bool HatRingspalt() const { return m_nArt != 0 && m_s2.m_dWert > 0; }
  bool HatSystemMantel() const { return m_Wandaufbau.m_bSystemMantel != 0; }
  int GetSystemNr() const;
  int GetSystemNr2() const;
  // Basic data of the installation, or the engine's default site without a structure.
  CGrunddaten& Grunddaten() const;
  // Record of variant A (steady state) or B at index n, or null.
  CRechnen* GetRecord(bool beharrung, int n) const;
  int GetZustandsAnzahl() const { return m_Beharrung.GetSize(); }

  // Kernel switch ([Global] "RSVariante"; 1 selects the closed-form counter-flow kernel).
  static void SetRechenkern(int rs) { s_nRechenkern = rs ? 1 : 0; }
  static int GetRechenkern() { return s_nRechenkern; }

  // --- members in declared order ------------------------------------------------------------------
  CWString m_Bezeichnung;          // construction designation (first layer's type)
  CWString m_HerstellerKennz;      // "Kennzeichnung Hersteller"
  CWDouble m_L;                    // stretched length L [m]
  CWDouble m_H;                    // effective height H [m]
  CWDouble m_Aufbauhoehe;          // build-up height [m]
  CWShort m_QForm;                 // shape: 0 round, 1 square, 2 rectangle, 3 oval
  CWDouble m_Dh;                   // diameter; after every geometry computation the hydraulic diameter [m]
  CWDouble m_A;                    // inner cross-section area [m²]
  CWDouble m_U;                    // inner perimeter [m]
  CWDouble m_Ua;                   // outer perimeter [m]
  CWDouble m_a;                    // clear width 1 b_1 [m]
  CWDouble m_b;                    // clear width 2 b_2 [m]
  CWShort m_WdwArt;                // how 1/Λ is obtained; 6 = from the wall layers
  CWDouble m_s;                    // wall thickness s [m]
  CWDouble m_Dha;                  // outer hydraulic diameter D_ha [m]
  CWDouble m_Wdw;                  // thermal resistance 1/Λ [m²·K/W]
  CWDouble m_fF, m_LF;             // share [%] and length [m] in the open air
  CWDouble m_fK, m_LK;             // share [%] and length [m] in the cold area
  CWDouble m_fW, m_LW;             // share [%] and length [m] in the warm area
  CWDouble m_L4, m_f4;             // length [m] and share [%] in a ventilated installation room
  CWDouble m_r;                    // mean roughness of the inner surface [m]
  CWDouble m_SummeZeta;            // Σζ of the flue side
  CWDouble m_AlphaA;               // outer heat-transfer coefficient α_a [W/(m²·K)]
  CWDouble m_Tu;                   // ambient temperature T_u [°C]
  CWDouble m_rAussen;              // roughness of the pipe's outer surface [m]
  CWDouble m_LS;                   // stretched length above the shaft L_S [m]
  CWDouble m_s1, m_s2;             // thickness of layer 1 and layer 2 (the gap of a double-walled section) [m]
  CWString m_Bezeichnung2;         // type designation of the second layer
  double m_dSumme = 0.0;           // accumulated length of a run of sections of one class [m]
  CWDouble m_Winkel;               // angle of the connection fitting [°]
  CWShort m_AnschlussArt;          // 0 appliance connection, 1 87° bend or elbow, 2 medium bend
  std::int32_t m_bAnschluss = 0;   // the section carries the connection fitting to the appliance
  double m_dZusatzWdw = 0.0;       // additional wall resistance from the chimney top [m²·K/W]
  std::int32_t m_nArt = 0;         // pipe kind 0..3 (3 concentric air/flue-gas section)
  CWString m_MantelBezeichnung;    // type designation of the shell's construction
  CWShort m_MantelQForm;           // shell shape
  CWDouble m_MantelDh;             // inner dimension of the shell D_ia [m]
  CWDouble m_MantelDha;            // outer hydraulic diameter of the shell D_aa [m]
  CWDouble m_MantelA, m_MantelU;   // area [m²] and perimeter [m] inside the shell
  CWDouble m_MantelUa;             // outer perimeter of the shell [m]
  CWDouble m_MantelA1, m_MantelB;  // clear widths W_1, W_2 of the shell [m]
  CWDouble m_MantelRauhigkeit;     // roughness inside the shell [m]
  CWDouble m_MantelS;              // wall thickness of the shell s_o [m]
  CWShort m_MantelBauart;          // construction of the shell
  CWDouble m_MantelWdw;            // thermal resistance of the shell R_o [m²·K/W]
  CWDouble m_MantelSummeZeta;      // Σζ of the air side
  CZeta m_ZetaLuft;                // fittings of the annular gap or shell
  CWShort m_WdwSchalter;           // 1 = the wall build-up is given by layers
  CWdw m_Wandaufbau;               // five layers and the wall's thermal resistance
  CWdw m_WandRechnung;             // working copy of the wall for the layer temperatures of a state
                                   // (kept only so its work list is not built anew; never copied,
                                   // compared or stored)
  CZeta m_Zeta;                    // fittings of the flue side
  CAbluftVentil m_AbluftVentil;    // exhaust-air valve of the section's occupancy
  CSchornBezeichnung m_Produkt;    // product designation
  CWDouble m_Neigung[4];           // inclination inputs α [°], v, l, h [m]
  std::int32_t m_nNeigung[5] = {0, 1, 0, 1, 0};  // which inclination inputs are given
  CAbgasZustand m_Zustand;                       // the section's own gas-state record (returned by Berechnen)
  std::int32_t m_nProdukt[3] = {1, 1, 1};        // pipe, shell, gap construction from the product database
  std::int32_t m_bZonenLaengen = 0;              // zones given as lengths rather than shares
  std::int32_t m_nAuswahl[3] = {-1, -1, -1};     // chosen entry of the construction-type lists
  std::int32_t m_nSystem = 0;                    // manufacturer system number
  std::int32_t m_nSystemMantel = 0;              // the same for the shell
  std::int32_t m_nSchnellwahl = 0;               // quick-selection number
  // Links the section and the transfer opening it owns to the document.
  void SetzeDokument(CDokumentAbfrage* dokument) override;
  void VerbindeWerte(CRechenstand* stand) override {
    SetzeRechenstand(stand, {&m_Wdw, &m_SummeZeta, &m_MantelSummeZeta, &m_MantelWdw});
    m_Wandaufbau.VerbindeWerte(stand);
    m_WandRechnung.VerbindeWerte(stand);
    m_Zeta.VerbindeWerte(stand);
    m_ZetaLuft.VerbindeWerte(stand);
  }
  // Unlinked, the module answers to the document of its structure.
  CDokumentAbfrage* DokumentDesBesitzers() const override;
  CAufBauE* m_pAufBau = nullptr;                 // installation structure, not owned
  double m_dVorschlagD = 0.0;                    // proposal for D_h [m]
  std::int32_t m_bAufsatz = 0;                   // the uppermost chimney section is a top attachment
  std::int32_t m_bUeberStroem = 0;               // 1 exactly when m_pUeberStroem exists
  std::unique_ptr<CUeberStroem> m_pUeberStroem;  // transfer opening
  std::int32_t m_bMantelFix = 0;                 // the shell geometry is not re-read from the system table
  CObjektArray m_Beharrung;                      // CRechnen per state, variant A (with steady state)
  CObjektArray m_OhneBeharrung;                  // CRechnen per state, variant B (without steady state)
  std::unique_ptr<CVerbLuft> m_pVerbLuft;        // combustion-air duct of the air side
  std::uint8_t m_bStufenweise = 0;               // concentric section integrated stepwise with its air side
  std::int32_t m_bHoeheAngepasst = 0;
  std::int32_t m_bInBetrieb = 1;    // in-operation flag of the last gas state received
  std::int32_t m_bVerb = 0;         // 1 in the connecting piece
  std::int16_t m_nAktZustand = -1;  // index of the last operating-state record
  CObjektArray m_BauartListe[3];    // CBauart records kept from stored documents
  CWDouble m_FolgeQuerschnitt;      // inlet area of the module below [m²]

  // Working state of the calculation (not part of the record).
  std::int32_t m_bNichtBerechnet = 0;            // the upstream heat generator delivered nothing
  std::int32_t m_bWinkelQuelle = 0;              // marked by the connecting piece as source of the inlet angle
  std::vector<std::uint8_t> m_NichtKonvergiert;  // OFFEN_* bits per operating state
  int m_nMaxDurchlaeufe = 26;                    // passes of the heat-transfer loop of one variant before it gives up

 protected:
  // The records of state `index` are made current (index -1 starts a new calculation).
  void NeueZustaende(std::int16_t index);
  // Reference temperature of the inner wall at the outlet [°C].
  double BerechneTRef(bool mehrfach, double q68);
  // Flue-gas properties at the record's mean temperature for mass flow m [kg/s].
  void BerechneStoffwerte(CRechnen& rec, double m);
  // The heat-generator end of the air gap belongs to a heat generator.
  bool VorgaengerIstWaerme() const;
  // Common pass body and step solutions of the two kernels (pipe_kernels.cpp).
  bool Teilstueck(bool rs, CRechnen& rec, double h, double tu, double tIn, double tBs, double sh,
                  const CAbgasZustand& g, int variante, bool iterieren, int schritt);

 public:
  // Appends one value line: label, short text of `wert`, its display unit.
  CAusgabeZeile* WertZeile(CObjektArray& liste, int zeile, const std::string& label, CWDouble& wert, int level = 0);
  // Shell and pipe blocks and the layer lines of the print.
  void DruckeSchacht(int& zeile, CObjektArray& liste);
  void DruckeEinsatzrohr(int& zeile, CObjektArray& liste);
  void DruckeSchichten(int& zeile, CObjektArray& liste);
  void DruckeHersteller(int zeile, CObjektArray& liste);
  // The transfer opening and the exhaust-air valve of the section (pipe_members.cpp).
  bool HatUeberStroem() const;
  // Creates (when missing) or deletes the transfer opening, keeping its flag in step.
  void ErzeugeUeberStroem();
  void LoescheUeberStroem();
  void KopiereUeberStroem(const CRohr& other);
  void KopiereAbluftVentil(const CRohr& other);
  bool UeberStroemGleich(const CRohr& other) const;
  bool AbluftVentilGleich(const CRohr& other) const;
  void SerializeUeberStroem(plat::Archive& ar);
  void SerializeAbluftVentil(plat::Archive& ar);
  void ZwischenergebnisseUeberStroem(int erster, int ende, int& zeile, CObjektArray& liste);
  int PruefeUeberStroem(std::string* meldung, CFehlerListe* fehler);
  int PruefeAbluftVentil(std::string* meldung, CFehlerListe* fehler);
  // Navigator items of the transfer opening and the exhaust-air valve of a chimney section.
  void FuelleNavigatorZusatz(NavigatorItem eltern);
  void DruckeUeberStroem(int& zeile, CObjektArray& liste);
  void DruckeAbluftVentil(int& zeile, CObjektArray& liste);
  void DruckeVerbLuft(int& zeile, CObjektArray& liste);
  // The first layer stands for an air-flue product system.
  bool IstLasSystem() const;
  // Layer `index` of the wall build-up from the product system of that designation; also takes
  // over the inner, outer and shell roughness. False when the system is not found.
  bool WandaufbauNachBezeichnung(const std::string& bezeichnung, int index);
  // The first construction of the section's systems whose thermal resistance exceeds the
  // section's becomes the first wall layer (single-walled sections with a system layer only).
  void SucheBauartMitWdw();
  // Wall build-up of files before version 53 (pipe_archive.cpp).
  void KonvertiereAltenWandaufbau();

 protected:
  // The twelve result lines that connecting piece and chimney section share in their summaries
  // (`k` 0..11: resistances, heat transfer, temperatures, velocity, density, pressures of the
  // variant-A record `a` and the variant-B record `b`); false after the last.
  bool ErgebnisWerteZeile(int k, const CRechnen& a, const CRechnen& b, bool markierung, std::string& label,
                          std::string& wert, std::string& einheit) const;

  static int s_nInstanzen;
  static int s_nRechenkern;
};

// Deletes the objects of `anzahl` entries from `erster` of a pointer array and removes the range.
void LoescheArrayEintraege(CObjektArray& array, int erster, int anzahl);
