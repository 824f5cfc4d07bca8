// The heat generator: the first module of every flue-gas chain.
//
// It holds the appliance's firing data for full load, part load and set value as typed values
// (shown, limited and proposed like every input), and per operating state turns the load that the
// state asks for into working values (fuel, CO2, flue-gas temperature, mass flow) and those into
// the gas-state record that travels up the tree, in both calculation variants. The working values
// stay public because the chain and the tests read them; a module whose firing data were never
// entered (no full-load mass flow, input state 0) calculates with its working values as they
// stand. The slots of the record's heat-generator values and connection flags that the pipe
// sections read are named here, because this module is the one that writes them.
//
// The draught relations (required draught as a polynomial of the relative mass flow, its inverse,
// the balance and the secant step of the mass-flow iteration) are plain operations on the module
// so that the multiple-occupancy driver can call them step by step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/appliance_curves.h"
#include "calc/gas_state.h"
#include "calc/mass_flow_calculator.h"
#include "calc/module.h"
#include "calc/operating_state.h"
#include "calc/secondary_air.h"
#include "calc/single_resistances.h"
#include "foundation/fuel_list.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CAufBauE;
class CAufRaum;
class CAufRaum_MF;
class CTabWaerme;

// Heat-generator values of the gas state's flow block (CAbgasZustand::m_dWrzWerte).
enum : int {
  WRZ_TU_B = 0,      // ambient temperature of variant B [°C]
  WRZ_RHO_LUFT = 1,  // ambient (outside) air density [kg/m³]
  WRZ_RHO_AUS_B = 4  // outlet density of variant B, written by each section [kg/m³]
};
// 32-bit values of the gas state's connection block (CAbgasZustand::m_nAnschlussWerte).
enum : int {
  ANSCHLUSS_IN_BETRIEB = 0,       // 1 while the heat generator of the branch is in operation
  ANSCHLUSS_KEIN_DURCHFLUSS = 1,  // 1: nothing flows through this branch
  ANSCHLUSS_MEHRFACH_FALL = 2,    // multiple occupancy: not 0 selects variant A
  ANSCHLUSS_DOKUMENT = 3          // a document value of the heat generator
};

class CWaerme : public CModul, public CQUARNBase {
 public:
  // Loads of the firing data.
  enum : int { LAST_BETRIEB = 1, LAST_TEILLAST = 2 };

  // Results the heat generator keeps per operating state, beside the property record.
  struct CZustand {
    CRechnen rechnen{nullptr};     // flue-gas properties at the connector
    double mNenn = 0.0;            // nominal mass flow of the load [kg/s]
    double tBezug = 0.0;           // reference temperature of the load [°C]
    double co2Bezug = 0.0;         // reference CO2 of the load [%]
    double pw = 0.0;               // required draught [Pa]
    double pwNenn = 0.0;           // required draught at the nominal mass flow [Pa]
    double pz = 0.0;               // available draught offered by the chain [Pa]
    double pGesamt = 0.0;          // total demand E [Pa]
    double pb = 0.0;               // combustion-air supply pressure [Pa]
    double defizit = 0.0;          // overpressure shortfall [Pa]
    int besuche = 0;               // visits of the draught balance
    int inBetrieb = 1;             // 1 while the appliance ran in this state
    int flags = 0;                 // operating-state mode bits
    bool nichtMoeglich = false;    // the overpressure could not be reached
    bool rueckfall = false;        // the last step fell back to the best mass flow tried
    std::uint8_t zustandFlag = 0;  // set by the driver: the stage pass of this state failed
    // Fitting of the module below charged to the heat generator (branch or other connection
    // fitting); written by the draught balance, 0 without such a fitting.
    double zeta23B = 0.0;  // ζ of the fitting
    double p23B = 0.0;     // its loss ζ·ρ/2·w² [Pa]
    double pgB = 0.0;      // pressure from the change of velocity through it [Pa]
  };

  CWaerme();
  explicit CWaerme(CAufBauE* aufbau);
  CWaerme(const CWaerme&) = delete;
  CWaerme& operator=(const CWaerme& src);
  bool operator==(const CWaerme& o) const;
  bool operator!=(const CWaerme& o) const { return !(*this == o); }

  const char* GetRuntimeClassName() const override { return "CWaerme"; }
  // Links the heat generator and its characteristic curves to the document.
  void SetzeDokument(CDokumentAbfrage* dokument) override {
    CModul::SetzeDokument(dokument);
    m_Kennlinie.SetzeDokument(dokument);
  }
  int GetModulTyp() const override { return MODUL_WAERME; }
  int GetBauteilTyp() override { return 5; }

  // (Re)initialises attributes, limits, switches and the state records.
  void InitWerte();
  static void LeseGrenzen();
  // Input limits of section [WRZ], shared by all heat generators and read once per process.
  struct CGrenzen {
    double qnMin = 0.5, qnMax = 99999.0, qfMin = 0.5, qfMax = 99999.0, etaMin = 1.0, etaMax = 130.0;  // [kW], [%]
    double volMin = 1.0, volMax = 150000.0, co2Min = 0.5, co2Max = 25.0, o2Min = 1.0, o2Max = 21.0;   // [m³/h], [%]
    double mMin = 0.00001, mMax = 50.0, twMin = 20.0, twMax = 999.0, geoMin = 0.025, geoMax = 2.0;  // [kg/s], [°C], [m]
    double pwMin = 0.0, pwMax = 500.0, pwuMin = 0.0, pwuMax = 5000.0;                               // [Pa]
  };
  static const CGrenzen& Grenzen();

  // Builds the gas-state record of the operating state's firing values for both variants.
  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                           const CAbgasZustand* zweiterEingang, int aufruf) override;
  CAbgasZustand* Pruefe(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, int aufruf) override;
  void SetzeFolgeQuerschnitt(double flaeche) override { m_dFolgeQuerschnitt = flaeche; }
  double GetEintrittsQuerschnitt() override;
  void SetzeFolgeLuftQuerschnitt(double) override {}
  double GetLuftQuerschnitt() override { return 0.0; }
  // Input state; a module without entered firing data counts as complete (fixture working values).
  int GetStatus() override { return HatFeuerungsdaten() ? m_nEingabeStatus : 1; }
  void SetzeSumme(double) override {}
  void AddiereSumme(double) override {}
  double GetSumme() override { return 0.0; }
  void ResetSumme() override {}
  int HatAbzweig() override { return 0; }
  void GetStroemungsWerte(double& m, double& a, double& aLuft, double& mLuft, int variante) override;
  void SetzeMassenstrom(std::int16_t index, double m) override;
  void EntferneLetztenZustand() override;
  int EntferneZustand(int n) override;
  std::string GetBezeichnung() override;
  // In a multiple occupancy (unless [WRZ] "Restrikt" is set) the curves get their own navigator
  // item below the appliance's, with the curves' input state as its image.
  void FuelleNavigator(NavigatorItem eltern) override;
  // Page numbers handed to the GUI hook by ErzeugeSeiten.
  enum : int { SEITE_WAERME = 102, SEITE_KENNLINIEN = 346 };
  // Creates the appliance page and, in a multiple occupancy, the curve page. A heat generator of
  // a multiple occupancy that was never entered first takes the data of `vorgaenger` (the one
  // before it, found by the document) when that one is complete.
  void ErzeugeSeiten(const CWaerme* vorgaenger);
  // Copies `quelle` but keeps this module's occupancy and position numbers, its group and its
  // take-over key and number from the stove-draught program.
  void UebernehmeVorgaenger(const CWaerme& quelle);
  // Takes the page's working copy over; true when it differed (the document is then modified).
  bool UebernehmeKopie(const CWaerme& kopie);
  // Hands on the stored combustion-air supply pressure of the linked installation room [Pa] and
  // the room number; a heat generator without a linked room answers 0.
  void UebernehmeZweigWert(double& wert, int& art, int index) override;
  // Element WRZ and the WIDERSTAND lines of the installation tag text.
  void SchreibeXml(std::string& text, int art) override;
  void SchreibeWiderstaende(std::string& text) override;
  // Overview lines: `index` holds the state in its low 16 bits and 0x20000 for the part-load
  // values; one line per call, 0 when none is left.
  int GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                    int skip) override;
  // Result lines per operating state (and the draught diverter's, when it takes part).
  void Ausgabe(CObjektArray& liste, int& zeile) override;
  // Intermediate results of the states von .. bis-1; the counter is not advanced.
  void Zwischenergebnisse(int von, int bis, int& zeile, CObjektArray& liste) override;
  // Print values into the print context's lines.
  void Drucken(CDruckKontext* kontext, int a, int b) override;
  // The table query that selects this appliance (manufacturer, type, fuel number, output); the
  // two texts enter only as complete string literals.
  std::string SuchAusdruck() const;
  // A text as a string literal of the table's expression language, whatever quotes it holds.
  static std::string TextLiteral(std::string_view text);
  // Display text of the fuel ("Abluftanlage" in an exhaust-air system, "Offener Kamin (...)").
  std::string GetBrennstoffText() const;
  // The module's record in the calculation document (file version from the document query layer).
  void Serialize(plat::Archive& ar) override;

  // --- firing data (EN 13384-1 relations and proposals) ---
  // m = (FM1/CO2 + FM2)·Qf/1000 [kg/s], rounded to 1e-5; Qf [kW], CO2 [%].
  double BerechneMassenstrom(double qf, double co2) const;
  // The inverse: Qf [kW] from m [kg/s] and CO2 [%], rounded to 1e-2.
  double BerechneFeuerungsleistung(double m, double co2) const;
  // Mass flow [kg/s] from a volume flow [m³/h] at CO2 [%] and flue-gas temperature [°C].
  double MassenstromAusVolumen(double vol, double co2, double tw);
  // Proposals by fuel group from the nominal output [kW]; `status` receives 1 (capped) or 2.
  double VorschlagWirkungsgrad(double qn, std::int16_t& status) const;
  double VorschlagCO2(double qn, std::int16_t& status) const;
  // Draught proposal [Pa] by fuel group from the nominal output [kW]; `status` receives 1 (capped)
  // or 2. In a multiple occupancy the curves' default draught of `kurvenTyp` (0 full load, 1 part
  // load).
  double VorschlagFoerderdruck(double qn, std::int16_t& status, int kurvenTyp = 0);
  // A set value between part load (a) and full load (b) at the set-value output.
  double InterpoliereEinstellwert(double a, double b) const;
  // Every set-value quantity interpolated between part and full load (set-value operation on).
  void BerechneEinstellwerte();
  // Recomputes the dependent firing values after an input changed: volume input, open fireplace,
  // or the full-load and part-load chains (efficiency, heat input, CO2, mass flow, draught).
  void BerechneAbhaengigeWerte();
  // Proposes the part-load values from the full-load values (a quarter of the output, a third of
  // the mass flow, then settled with the proposals).
  void SchaetzeTeillast();
  // Heat input and output of the load (1 full load, 2 part load) from its entered mass flow.
  void LeistungAusMassenstrom(int last);
  // Flue-gas mass flow [kg/s] of an open fireplace from its opening (stores the opening area).
  double MassenstromKamin();
  // Draught requirement [Pa] of an open fireplace at m [kg/s] (0: the full-load mass flow).
  double FoerderdruckKamin(double m = 0.0) const;
  // Stores the free cross-section of the combustion-air side [m²] (annulus or separate duct).
  void BerechneLuftQuerschnitt();
  // Display-unit groups of the firing data. A group's unit is read from the settings once per
  // process, holds for every heat generator and changes only through fnEinheitChanged (0 for an
  // unknown group, or before the first heat generator was made).
  enum : int {
    EINHEIT_LEISTUNG = 0,
    EINHEIT_MASSENSTROM,
    EINHEIT_TEMPERATUR,
    EINHEIT_DRUCK,
    EINHEIT_STUTZEN,
    EINHEIT_OEFFNUNG,
    EINHEIT_GRUPPEN
  };
  static std::uint16_t GetGruppenEinheit(int gruppe);
  // The values that show their quantity in the unit of `gruppe`.
  std::vector<CWerte*> EinheitenGruppe(int gruppe);
  // Reads the group units once, then gives every value of a group its group's unit.
  void SetzeGruppenEinheiten();
  // Flue-gas mass flow [kg/s] of the load bits (2 part load, 1 operating point), else 0.
  double GetMassenstrom(int last) const;

  // --- fuel tests (fuel number BRSTNR) ---
  bool CheckBrennstoffArt() const;
  bool CheckBrennstoffArt2() const;
  // Appliance category code of the fuel and the appliance kind (99 for none).
  int GetFeuerstaettenKategorie() const;
  // Name of the appliance kind by fuel number and category; empty for an unknown fuel number.
  std::string GetFeuerstaettenArt() const;

  // --- the heat-generator table (WAERMEDB) and the exchange file ---
  // Reads the table's current record into the module (fuel, firing data, connector, identity).
  void LeseDatensatz(CTabWaerme& tabelle);
  // The same on the program's table; nothing when it is not open.
  void LeseDatensatz();
  // Looks manufacturer, type, fuel and full-load output up (null: the program's table) and reads
  // the first match; a miss or several matches are reported by message box. Sets the input state.
  void SucheInDatenbank(CTabWaerme* tabelle = nullptr);
  // Takes manufacturer, type, year, fuel and output of `quelle` and looks them up.
  void UebernehmeKennung(const CWaerme& quelle, CTabWaerme* tabelle = nullptr);
  // Resets the module and reads section "Feuerstätte-1" of the exchange file `datei`, then looks
  // the appliance up.
  void ImportAustausch(const std::string& datei, CTabWaerme* tabelle = nullptr);
  // Air / flue-gas quantity β from the opening or the fuel (nothing while the mass flow is 0).
  void BerechneLuftverhaeltnis();
  int GetBrennstoffNummer() const;

  // --- draught relations ---
  // CO2 [%] at the current iteration mass flow for load 1 or 2, at constant heat input.
  double BerechneCO2Betrieb(int last) const;
  // Flue-gas temperature [°C] from the curve of the load (1 operating point, 2 part load) at
  // x = m / mRef, with (`beharrung`) or without thermal steady state; at most 1500.
  double GetKennlinienWert(int last, int beharrung, double m, double mRef) const;
  // Coefficients b0..b4 [Pa] of the required draught over x = m/mRef, and mRef [kg/s].
  void GetFoerderdruckFaktoren(int last, std::array<double, 5>& b, double& mRef) const;
  // Required draught [Pa] of the load at m [kg/s] (≤ 0: the current iteration mass flow); with
  // `nenn` at x = 1 (an overpressure appliance then answers its stored draught).
  double GetFoerderdruckKurve(int last, int nenn, double m = 0.0) const;
  // The mass flow at which the draught polynomial gives `p` [Pa]; `m` is start and result.
  bool LastAusFoerderdruck(int last, double p, double& m) const;
  // Usable overpressure of state `index` for load bits `last` at the available pressure `x` [Pa];
  // the shortfall is stored with the state.
  double PruefeFoerderdruck(int index, int last, double x);
  double GetFoerderdruckDefizit(int flags) const;
  // Value `index` of the embedded draught diverter's list: the draught it needs in that operating
  // state [Pa]; 0 beyond its records.
  double GetNebenluftWert(int index) const;
  bool IsUnterdruck() const;
  // Index of the tried mass flow with the smallest residual, which becomes the remembered mass
  // flow; -1 when none was tried. `leeren` empties the iteration arrays afterwards.
  int WaehleBestenWert(int leeren);
  int GetKleinsteAbweichung() const;
  // Demand E = pw + pt + pd + pb [Pa] into record and gas state; returns the residual pz − E.
  double BilanziereFoerderdruck(CZustand& r, double pw, double pt, double pd, double pb, double pz);
  // The fitting of a junction's branch that the check pass `g` hands to an appliance feeding it
  // directly: its ζ, loss and change of velocity into `r` (all 0 for any other connection).
  void BerechneAnschlussFormstueck(const CAbgasZustand& g, CZustand& r);
  // Clears the visit counts of state `index` and the iteration start.
  void ResetBetriebszustand(int index);
  // The remembered mass flow [kg/s] of state `index` moved toward its draught balance for load
  // `last` (1 or 2); the multiple-occupancy driver calls it between its stages.
  void KorrigiereMassenstrom(int last, int index);

  // --- per-state results and marks of the multiple-occupancy run ---
  // What one operating state leaves for the result matrices.
  struct CZustandsErgebnis {
    int belegung = 0, position = 0;  // occupancy and position, counted from 0
    double druck1 = 0.0;             // available draught (maximum-draught pass: required draught) [Pa]
    double druck2 = 0.0;             // total demand (maximum-draught pass: largest underpressure) [Pa]
    double pb = 0.0;                 // combustion-air supply pressure [Pa]
    double mLast = 0.0;              // mass flow of the load [kg/s]
    double mIst = 0.0;               // mass flow found [kg/s]
    int nichtBerechnet = 0;          // 1: visited fewer times than asked and not marked
  };
  // Results of state `index` for mode bits `modus` (1 operating point, 2 part load, 0x80 the
  // maximum-draught pass); false when the state does not exist (all outputs 0).
  bool GetZustandsErgebnis(int index, int modus, CZustandsErgebnis& e, int besuchsGrenze = 0) const;
  // From `position` on, the first state in which the appliance was in operation; its results and
  // its index in `position`. False when part load is asked of an appliance without it.
  bool GetNaechstesZustandsErgebnis(int& position, int modus, CZustandsErgebnis& e) const;
  // Value `code` (1..9) of the state's record (`mit`: the steady-state list); false beyond it.
  bool GetZustandsWert(int mit, int index, int code, double& wert) const;
  // Adds the state's mass flow and the operating mass flow [kg/s] to the two sums.
  void SummiereZustand(int index, double& summeZustand, double& summeBetrieb) const;
  // Sets the driver's flag byte of state `index` in both lists.
  void SetZustandFlag(std::uint8_t flag, int index);
  std::uint8_t GetZustandFlag(int index) const;
  // Curves as the appliance page chooses them from the fuel, for an appliance that has none yet;
  // true when curves were set.
  bool SetzeStandardKennlinie();

  // --- connector ---
  // The connector's dimensions for the connecting piece that leaves the appliance: diameter and
  // clear widths 1 and 2 [m], and the combustion-air connector's diameter as the shaft diameter
  // (shaft clear widths 0). Only for complete input (state 1); otherwise nothing is written and
  // the answer is false.
  bool GetStutzenMasse(double& dh, double& a, double& b, double& mantelDh, double& mantelA, double& mantelB) const;
  // Stores the neighbour's connection fitting (kind, ζ, angle [°]) and hands back the own.
  void TauscheAnschluss(int& art, double& wert1, double& wert2) override;
  // ζ of the transition from the connector into the module below (m_dZetaStutzen) by the
  // neighbour's fitting kind.
  void BerechneStutzenUebergang();
  // Pressure loss [Pa] of the connector into a wider module below in a single occupancy, from its
  // length, hydraulic diameter and transition ζ, written into `r`; 0 otherwise. rg [J/(kg·K)],
  // t [°C], m [kg/s].
  double BerechneStutzenVerlust(CRechnen& r, double rg, double t, double m);

  // --- identity and firing data (typed values) ---
  CWString m_Hersteller, m_Typ, m_Baujahr, m_Beschreibung, m_CENummer;
  std::int32_t m_Reserviert = 0;
  CWDouble m_MVL, m_MAktuell, m_CO2VL, m_TwVL, m_PwVL, m_PwuVL;  // [kg/s], [kg/s], [%], [°C], [Pa], [Pa]
  CWDouble m_MTL, m_CO2TL, m_TwTL, m_PwTL, m_PwuTL;              // part load, same units
  CWShort m_Brennstoff;                                          // index into the fuel list
  // A fuel named by a product record, a stored document or a transfer file that the fuel list
  // does not hold: its number (-1 when named otherwise) and its name in messages. The fuel index
  // is then -1, the input stays incomplete and nothing is calculated with a guessed fuel.
  std::int32_t m_nFehlenderBrennstoff = -1;
  std::string m_strFehlenderBrennstoff;
  // Takes fuel number `nummer` from the fuel list; false (and the fuel marked missing under
  // `name`, or the number when no name is given) when the list does not hold it.
  bool SetzeBrennstoffNummer(int nummer, const std::string& name = std::string());
  CWDouble m_QnVL, m_QfVL, m_EtaVL, m_VolVL, m_O2VL;  // [kW], [kW], [%], [m³/h], [%]
  CWDouble m_QnTL, m_QfTL, m_EtaTL, m_VolTL, m_O2TL;
  CWDouble m_LuftVerhaeltnis;     // air / flue-gas quantity β
  CWDouble m_PfMaxVL, m_PfMaxTL;  // largest permissible underpressure [Pa]
  CWShort m_MitPfMax, m_Einstellwert;
  CWDouble m_QnEW, m_QfEW, m_EtaEW, m_VolEW, m_O2EW, m_MEW, m_CO2EW, m_TwEW, m_PwEW, m_PwuEW;  // set value
  CWShort m_QForm;                                                   // 0 round, 1 square, 2 rectangular
  CWDouble m_Dh, m_Flaeche, m_Umfang, m_Seite1, m_Seite2;            // connector [m], [m²], [m], [m], [m]
  CWDouble m_StutzenLaenge, m_Reservewert, m_ZetaStutzen, m_DhLuft;  // [m], -, -, [m]
  CWShort m_LuftAnschluss;                                           // 0 "-", 1 concentric, 2 separate
  CWDouble m_LuftFlaeche;                                            // air-side cross-section [m²]
  CZeta m_Zeta;                                                      // the appliance's single resistances
  CWDouble m_FeuBreite, m_FeuHoehe, m_FeuFlaeche;                    // firebox opening [m], [m], [m²]
  CWRZKennlinie m_Kennlinie;                                         // characteristic curves
  CWShort m_Kategorie, m_FreieKennlinie, m_RaumNr, m_Teillast, m_Normkessel;
  std::string m_TransferKey, m_TransferText;
  std::int32_t m_TransferNr = 0;
  double m_MIteration = 0.0;  // remembered (best) mass flow of the iteration [kg/s]
  double m_Zusatzwert = 0.0;  // stored additional value
  std::int32_t m_VolFlag = 0, m_QfFlag = 0, m_O2Flag = 0, m_PwuFlag = 0;
  std::int32_t m_AusDatenbank = 1;
  std::int16_t m_LetzterZustand = -1;
  CWDouble m_Reservewert2;
  CCalcMassenstrom m_Massenstrom;         // flue-gas mass-flow calculator
  CNebenLuft m_StroemSicherung;           // embedded draught diverter
  std::vector<CZustand> m_ZustaendeOhne;  // per operating state, without thermal steady state
  std::vector<CZustand> m_ZustaendeMit;   // per operating state, with thermal steady state

  // Iteration state of the mass-flow iteration.
  std::vector<double> m_Residuen;              // draught-balance residuals [Pa]
  std::vector<double> m_Massenstroeme;         // mass flows tried [kg/s]
  double m_dVorherM = 0.0;                     // previous mass flow [kg/s]
  double m_dVorherPz = 0.0, m_dVorherE = 0.0;  // previous balance terms [Pa]
  int m_nErsterSchritt = 0;
  double m_dSchritt = 1e-7;  // first step [kg/s]
  int m_bStopp = 0;
  int m_bSaugerMassnahme = 0;  // fan measure chosen: 20 Pa more draught, no iteration
  // Marks of the multiple-occupancy driver: shut off (the state is not calculated, only marked)
  // and idle in an each-alone stage (one appliance fewer shares the correction).
  int m_bAbgesperrt = 0;
  int m_bRuhend = 0;
  int m_nPwuModus = 0;  // setting [WRZ] "PwuModus", read when a state starts

  // --- working values of the current operating state (read by the chain) ---
  std::int32_t m_nBrennstoff = 0;   // 0-based index into BrennstoffListe
  double m_dCO2 = 0.0;              // CO2 content [% by volume]
  double m_dAbgasTemp = 0.0;        // flue-gas temperature at the connector [°C]
  double m_dMassenstrom = 0.0;      // flue-gas mass flow [kg/s]
  double m_dLuftMassenstrom = 0.0;  // combustion-air mass flow [kg/s]
  double m_dStutzenD = 0.0;         // connector diameter [m]
  std::int32_t m_bInBetrieb = 1;    // the heat generator is in operation
  double m_dZetaStutzen = 0.0;      // ζ of the transition from the connector (0 before a calculation)
  double m_dPw = 0.0;               // required draught of the current state [Pa]
  std::int32_t m_nStrukturArt = 0;  // set by the document: 0 appliance, 1 open fireplace, 2 exhaust-air system
  // Unlinked, the module answers to the document of its structure.
  CDokumentAbfrage* DokumentDesBesitzers() const override;
  CAufBauE* m_pAufBau = nullptr;  // installation structure, not owned
  // Installation room the appliance draws its combustion air from (set by the document, not
  // owned, not copied: a copy belongs to another document). At most one of the two is set.
  CAufRaum* m_pRaum = nullptr;       // room of a single occupancy
  CAufRaum_MF* m_pRaumMF = nullptr;  // room of a multiple occupancy
  // Stored combustion-air supply pressure of the linked room [Pa]; 0 without a room.
  double GetRaumZuluftdruck() const;
  double m_dFolgeQuerschnitt = 0.0;  // inlet area of the module below [m²]
  CAbgasZustand m_Zustand;           // the module's own gas state

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte* wert) override;
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override;
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  void VerbindeWerte(CRechenstand* stand) override { m_Zeta.VerbindeWerte(stand); }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

 private:
  bool HatFeuerungsdaten() const { return m_MVL.m_dWert > 0.0; }
  // Loads the operating state's firing values into the working values and state record.
  void LadeBetriebswerte(std::int16_t flags, CZustand& z);
  void SichereZustaende(std::int16_t index);
  const CBrennstoff* Brennstoff() const;
  // Whether the embedded draught diverter takes part. One condition for creating, calculating
  // and removing its state records, so that record i of the diverter stays state i.
  bool MitStroemSicherung() const;
  // The curve set of a load (for the temperature or the draught curve); null while the appliance
  // has no curves or for a load other than operating point and part load.
  const CWRZKennlinieFaktoren* KurvenSatz(int last, bool temperatur) const;

  CRechnen m_Stoff;  // working record for the property formulas
};