// Result records of the chimney top: one operating state of a single occupancy (CErgebnis), the
// statistics of one calculation pass (CErgebnisStat) and the whole result of a multiple occupancy
// (CErgebnis_MF).
//
// They are plain data owned by the chimney top; the document keeps copies for cross-section
// series, and reports, views, the info pane and the optimisers only read them. Their archive
// layout is part of the calculation document and is kept byte for byte across file versions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/document_query.h"
#include "foundation/object.h"

class CAufBauE;

// A requirement holds when its reserve (available minus needed) is a finite number not below
// zero. A value that is not finite comes from a calculation without a solution and fails.
inline bool IstReserveErfuellt(double reserve) { return reserve >= 0 && reserve <= 1.0e300; }

// One operating state of a single occupancy. Pressures [Pa], temperatures [°C], velocities [m/s].
class CErgebnis : public CObject {
 public:
  CErgebnis();
  CErgebnis(const CErgebnis& other);
  // Copies the values and verdict flags; the texts, the description and the statistics stay,
  // because they belong to the pass that produced this record.
  CErgebnis& operator=(const CErgebnis& other);

  // Marks every single requirement and the whole state as met.
  void SetzeBedingungen();
  // Fills TextDruck and TextTemp from the verdict flags ("ja"/"nein").
  void SetzeTexte();
  // Pressure check (Bedingung 1 and 3 and 7), temperature check (Bedingung 2).
  bool IstDruckErfuellt() const { return Bedingung[0] && Bedingung[2] && Bedingung[6]; }
  bool IstTemperaturErfuellt() const { return Bedingung[1] != 0; }
  void Serialize(plat::Archive& ar) override;

  double Pz = 0.0;            // available draught at the flue-gas inlet [Pa]
  double Pze = 0.0;           // required draught; in a maximum-draught pass the largest permitted [Pa]
  double Pzm = 0.0;           // Pz of the paired maximum-draught record [Pa]
  double Pzem = 0.0;          // Pze of the paired maximum-draught record [Pa]
  double k = 0.0;             // heat transmission coefficient at the top [W/(m²·K)]
  double Tiob = 0.0;          // inner wall temperature at the outlet [°C]
  double Tirb = 0.0;          // lowest inner-wall value of the lower chimney sections [°C], 9999 = none
  double Tob = 0.0;           // flue-gas temperature at the outlet [°C]
  double Pzmin = 0.0;         // minimum draught [Pa]
  double wmin = 0.0;          // minimum velocity [m/s]
  double Wm = 0.0;            // mean flue-gas velocity [m/s]
  double Wo = 0.0;            // flue-gas velocity at the outlet [m/s]
  double HzuDmax = 0.0;       // largest height-to-diameter value [-]
  double HzuD = 0.0;          // height-to-diameter value [-]
  double Tg = 0.0;            // limit temperature [°C]
  double PB = 0.0;            // required pressure of the combustion-air supply [Pa]
  double TL = 0.0;            // ambient air temperature at the top [°C]
  double RhoL = 0.0;          // outside-air density [kg/m³]
  std::int32_t VerbFall = 0;  // connecting-piece adjustment: 0 none, 1 chimney, 2 second piece
  double Pfv2 = 0.0;          // pressure-resistance term used by the adjustment [Pa]
  double Zusatzwert = 30.0;   // held, copied and stored
  std::int32_t Modus = 0;     // operating-state code of the pass
  std::int32_t Erfuellt = 1;  // 1 = every requirement of this state is met
  std::int32_t Bedingung[7] = {1, 1, 1, 1, 1, 1, 1};  // single verdicts, 1 = met
  std::string TextDruck;                              // verdict text of the pressure condition
  std::string TextTemp;                               // verdict text of the temperature condition
  std::string TextPzmin;
  std::string TextW;
  std::string TextHzuD;
  std::int16_t QForm = 0;             // cross-section shape code of the chimney
  double QMasse[5] = {};              // dimensions 1..3 [m], area [m²], perimeter [m]
  std::string Bezeichnung;            // description of the operating state
  std::uint8_t StatDinKorrektur = 1;  // DIN correction switch of the pass
  double StatToleranz = 0.0;          // convergence tolerance of the pass [m]
  std::int32_t StatIterationen = 0;   // iterations, added up
};

// Statistics of one calculation pass.
class CErgebnisStat : public CObject {
 public:
  CErgebnisStat() = default;
  CErgebnisStat(const CErgebnisStat&) = default;
  CErgebnisStat& operator=(const CErgebnisStat&) = default;
  void Serialize(plat::Archive& ar) override;

  std::uint8_t DinKorrektur = 0;
  double Toleranz = 0.0;  // [m]
  std::int32_t Iterationen = 0;
};

// One heat generator in one stage of a multiple occupancy.
struct CErgebnisEintrag {
  double m = 0.0;               // required flue-gas mass flow [kg/s]; stages 4, 5: ≤ −1 = not applicable
  double mtat = 0.0;            // actual flue-gas mass flow [kg/s]
  double Pz = 0.0;              // available draught [Pa]
  double PzeMax = 0.0;          // largest permitted draught [Pa]
  double PB = 0.0;              // required pressure of the combustion air [Pa]
  std::uint8_t Gueltig = 0;     // 1 = the entry was computed
  std::int32_t Ausschluss = 0;  // exclusion value of the stage, not stored
};

// Stage matrix over occupancy (rows) and heat-generator position (columns).
class CErgebnisMatrix {
 public:
  void Erzeuge(int zeilen, int spalten);
  int Zeilen() const { return m_nZeilen; }
  int Spalten() const { return m_nSpalten; }
  bool Enthaelt(int i, int j) const { return i >= 0 && j >= 0 && i < m_nZeilen && j < m_nSpalten; }
  // Throws CalcIndexError outside the matrix.
  CErgebnisEintrag& Eintrag(int i, int j);
  const CErgebnisEintrag& Eintrag(int i, int j) const;

 private:
  int m_nZeilen = 0;
  int m_nSpalten = 0;
  std::vector<CErgebnisEintrag> m_Eintraege;  // row-major
};

// Temperature condition of one chimney section in a multiple occupancy.
struct CErgebnisAbschnitt {
  double Tiob = 0.0;  // inner wall temperature at the section outlet [°C]; −999 = not computed
  double Tg = 0.0;    // limit temperature [°C]
  double WertB = 0.0;
  double GrenzeB = 0.0;
  double WertC = 0.0;
  double GrenzeC = 0.0;
  std::int32_t Merker = 0;
};

// Results of a multiple occupancy.
//
// The record remembers the dimensions it was built with, and its archive is always read with
// those: the counts come from the document's structure (whose own record carries them), so a
// changed program setting between saving and loading cannot shift the entries.
class CErgebnis_MF : public CObject, public CDokumentTeil {
 public:
  static constexpr int STUFEN = 6;

  // Built with the dimensions of the document's structure (or the program-wide counts).
  // Sized for the installation of `dokument` (standard dimensions without one).
  explicit CErgebnis_MF(CDokumentAbfrage* dokument = nullptr);
  // Built with explicit dimensions: `belegungen` occupancies, `plaetze` heat generators each.
  CErgebnis_MF(int belegungen, int plaetze);
  CErgebnis_MF(const CErgebnis_MF& other);
  CErgebnis_MF& operator=(const CErgebnis_MF& other);

  // Dimensions of new records: the structure's counts when a document answers, else the
  // program-wide ones.
  void AktuelleDimensionen(int& belegungen, int& plaetze) const;

  // Clears every value; every stage entry starts as not computed.
  void Initialisiere();
  // The structure's exclusion table of a stage: the tables are kept in the order all at full
  // load, each alone at full load, all at part load, each alone at part load, temperature, and one
  // shared by both maximum-draught stages; the stages count all-full, all-part, each-full,
  // each-part, max-full, max-part.
  static int AusschlussTabelle(int stufe);
  // The heat generator (i, j) is excluded from the stage by the structure's table.
  static bool IstAusgeschlossen(const CAufBauE* aufbau, int stufe, int i, int j);
  // An entry whose stage does not apply to its heat generator (no part load, no maximum-draught
  // option, a stage the run leaves out) is marked with m = -1 and is no part of any verdict.
  static bool GiltNicht(const CErgebnisEintrag& e) { return !(e.m > -1.0); }
  int IstErfuellt(int art) const;
  // 1 met, 0 failed or not calculated: an applicable entry that was never computed never passes.
  int IstErfuelltNach(int art) const;
  // Some applicable, not excluded entry of stage `stufe` was not computed.
  bool IstStufeOffen(int stufe) const;
  int IstAllesErfuellt() const { return IstErfuellt(8) && IstErfuellt(9); }
  // The cross-section and its four verdicts (P pressure, T temperature, w velocity, S slenderness)
  // as the series lists them.
  std::string GetReserveText() const;
  // The cross-section of shape `form` (0 round, 1 square, 2 rectangular, 3 oval) in metres with
  // three decimals, as the series lists it; empty for another shape.
  static std::string QuerschnittText(int form, double durchmesser, double seite1, double seite2);
  void Serialize(plat::Archive& ar) override;

  int GetBelegungen() const { return m_nBelegungen; }
  int GetPlaetze() const { return m_nPlaetze; }
  int GetAbschnittAnzahl() const { return static_cast<int>(Abschnitte.size()); }

  CErgebnisMatrix Stufe[STUFEN];
  std::vector<CErgebnisAbschnitt> Abschnitte;  // occupancies + 3 rows
  std::vector<std::unique_ptr<CErgebnisStat>> Statistik;
  double SGrenze = 0.0;
  double SWert = 0.0;
  double WertA = 0.0;
  double PGrenze = 0.0;  // limit of the extra pressure condition [Pa]
  double PWert = 0.0;    // value of the extra pressure condition [Pa]
  std::int32_t ZahlA = 0;
  std::int32_t ZahlB = 0;
  std::int32_t PPruefen = 0;
  std::int32_t QForm = 0;
  double Durchmesser = 0.0;  // [m]
  double Seite1 = 0.0;       // [m]
  double Seite2 = 0.0;       // [m]
  std::string Text;

 private:
  // Heat generators in use in occupancy i, limited to the matrix.
  int WaermeerzeugerIn(const CAufBauE* aufbau, int i) const;

  int m_nBelegungen = 0;
  int m_nPlaetze = 0;
};
