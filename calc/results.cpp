/*
 * Holds the results of a calculation, judges them against their limits and reads or writes them in
 * the document. A single result carries its values and two verdict texts derived from them; the
 * multiple-occupancy result keeps one matrix of entries per stage, by occupancy and heat
 * generator, plus a list of section values. The checks walk these matrices only as far as both the
 * installation and the stored dimensions reach. The matrices must therefore be sized before
 * anything is checked, copied or loaded. Loading follows the document version, so the order of the
 * reads and writes is the file format.
 */
#include "calc/results.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "foundation/strings.h"
#include "platform/archive/archive.h"
#include "platform/text/text.h"

namespace {

// Ids of the texts for the three possible verdicts: yes, no and no solution.
constexpr int kJa = 252;
constexpr int kNein = 253;
constexpr int kKeineLoesung = 10914;

void SerializeDinFlag(plat::Archive& ar, std::uint8_t& flag) {
  if (ar.IsStoring()) {
    // The flag is one byte in memory but takes 32 bits in the file. On loading only the low byte
    // is kept, so a stored 256 would read as 0.
    ar << static_cast<std::int32_t>(flag);
  } else {
    std::int32_t v = 0;
    ar >> v;
    flag = static_cast<std::uint8_t>(v & 0xFF);
  }
}

// One call serves both directions, so a Serialize built from it cannot read in a different order
// than it writes.
template <class T>
void Io(plat::Archive& ar, T& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

}  // namespace

// --- CErgebnis ----------------------------------------------------------------------------------

CErgebnis::CErgebnis() : TextDruck(LoadString(kJa)), TextTemp(LoadString(kJa)) {}

// Runs the default constructor first, so the verdict texts are filled before the values are
// assigned.
CErgebnis::CErgebnis(const CErgebnis& other) : CErgebnis() { *this = other; }

// Copies the values but not the verdict texts; SetzeTexte derives those from the values.
CErgebnis& CErgebnis::operator=(const CErgebnis& other) {
  if (this == &other) return *this;
  Pz = other.Pz;
  Pze = other.Pze;
  Pzm = other.Pzm;
  Pzem = other.Pzem;
  k = other.k;
  Tiob = other.Tiob;
  Tirb = other.Tirb;
  Tob = other.Tob;
  Pzmin = other.Pzmin;
  wmin = other.wmin;
  Wm = other.Wm;
  Wo = other.Wo;
  HzuDmax = other.HzuDmax;
  HzuD = other.HzuD;
  Tg = other.Tg;
  PB = other.PB;
  TL = other.TL;
  RhoL = other.RhoL;
  VerbFall = other.VerbFall;
  Pfv2 = other.Pfv2;
  Zusatzwert = other.Zusatzwert;
  Modus = other.Modus;
  Erfuellt = other.Erfuellt;
  for (int i = 0; i < 7; ++i) Bedingung[i] = other.Bedingung[i];
  QForm = other.QForm;
  for (int i = 0; i < 5; ++i) QMasse[i] = other.QMasse[i];
  return *this;
}

void CErgebnis::SetzeBedingungen() {
  // Starts from "all fulfilled", so a later check only has to clear the conditions that fail.
  for (auto& b : Bedingung) b = 1;
  Erfuellt = 1;
}

void CErgebnis::SetzeTexte() {
  // Values that are not finite mean the calculation found no solution; saying "no" would suggest
  // a result that merely misses its limit.
  auto endlich = [](std::initializer_list<double> v) {
    // Catches infinity as well as NaN; one such value is enough to make the verdict "no solution".
    for (double x : v)
      if (!std::isfinite(x)) return false;
    return true;
  };
  // Pressure and temperature are judged apart, so one can show "no solution" while the other still
  // shows yes or no.
  TextDruck = endlich({Pz, Pze, PB}) ? LoadString(IstDruckErfuellt() ? kJa : kNein) : LoadString(kKeineLoesung);
  TextTemp = endlich({Tiob, Tg}) ? LoadString(IstTemperaturErfuellt() ? kJa : kNein) : LoadString(kKeineLoesung);
}

void CErgebnis::Serialize(plat::Archive& ar) {
  // These values lead the record in every version. Changing their order, or adding one here, would
  // make existing documents unreadable.
  for (double* d : {&Pz, &Pze, &k, &Tiob, &Tob, &Pzmin, &wmin, &Wm, &HzuDmax, &HzuD, &Tg, &PB}) Io(ar, *d);
  Io(ar, VerbFall);
  Io(ar, Pfv2);
  Io(ar, Zusatzwert);
  Io(ar, Modus);
  Io(ar, Bezeichnung);
  Io(ar, Erfuellt);
  // From here each field depends on the document version, and one the file does not have keeps its
  // present value. A version 60 file supplies the conditions, RhoL and Tirb, but not TL or
  // anything after it.
  if (DokumentVersionAb(ar, 2))
    for (auto& b : Bedingung) Io(ar, b);
  if (DokumentVersionAb(ar, 5)) Io(ar, RhoL);
  if (DokumentVersionAb(ar, 53)) Io(ar, Tirb);
  if (DokumentVersionAb(ar, 77)) Io(ar, TL);
  if (DokumentVersionAb(ar, 106)) {
    Io(ar, Pzm);
    Io(ar, Pzem);
  }
  if (DokumentVersionAb(ar, 112)) Io(ar, Wo);
  if (DokumentVersionAb(ar, 116)) {
    SerializeDinFlag(ar, StatDinKorrektur);
    Io(ar, StatToleranz);
    Io(ar, StatIterationen);
  }
  // The verdict texts are not stored; a loaded record shows the verdict of its flags.
  if (ar.IsLoading()) SetzeTexte();
}

// --- CErgebnisStat ------------------------------------------------------------------------------

void CErgebnisStat::Serialize(plat::Archive& ar) {
  // The size of this record is used in CErgebnis_MF::Serialize to check the stored count, so a new
  // field here means changing the figure there too.
  SerializeDinFlag(ar, DinKorrektur);
  Io(ar, Toleranz);
  Io(ar, Iterationen);
}

// --- CErgebnisMatrix ----------------------------------------------------------------------------

void CErgebnisMatrix::Erzeuge(int zeilen, int spalten) {
  // Negative dimensions become 0, which gives an empty matrix. All entries are reset, including
  // those that would still fit the new size.
  m_nZeilen = zeilen < 0 ? 0 : zeilen;
  m_nSpalten = spalten < 0 ? 0 : spalten;
  m_Eintraege.assign(static_cast<std::size_t>(m_nZeilen) * static_cast<std::size_t>(m_nSpalten), {});
}

CErgebnisEintrag& CErgebnisMatrix::Eintrag(int i, int j) {
  // The index must be checked against both dimensions: a column that is too large could still land
  // inside the vector, in the wrong row.
  if (!Enthaelt(i, j)) throw CalcIndexError("CErgebnisMatrix::Eintrag: Zeile oder Spalte außerhalb der Matrix");
  // Entries lie row by row: with 3 columns, row 2 and column 1 give index 7.
  return m_Eintraege[static_cast<std::size_t>(i) * static_cast<std::size_t>(m_nSpalten) + static_cast<std::size_t>(j)];
}

const CErgebnisEintrag& CErgebnisMatrix::Eintrag(int i, int j) const {
  // Reuses the other overload with its range check; the cast is harmless because that function
  // changes nothing itself.
  return const_cast<CErgebnisMatrix*>(this)->Eintrag(i, j);
}

// --- CErgebnis_MF -------------------------------------------------------------------------------

void CErgebnis_MF::AktuelleDimensionen(int& belegungen, int& plaetze) const {
  // The dimensions follow the open installation; without one the standard values are used.
  if (const CAufBauE* a = Dokument().Aufbau()) {
    belegungen = a->GetBelegAnzahl();
    plaetze = a->GetPlatzAnzahl();
  } else {
    belegungen = CAufBauE::GetStandardBelegungen();
    plaetze = CAufBauE::GetStandardPlaetze();
  }
}

CErgebnis_MF::CErgebnis_MF(CDokumentAbfrage* dokument) {
  // The document must be set first, because the next call asks it for the installation.
  SetzeDokument(dokument);
  AktuelleDimensionen(m_nBelegungen, m_nPlaetze);
  Initialisiere();
}

CErgebnis_MF::CErgebnis_MF(int belegungen, int plaetze)
    : m_nBelegungen(belegungen < 0 ? 0 : belegungen), m_nPlaetze(plaetze < 0 ? 0 : plaetze) {
  Initialisiere();
}

CErgebnis_MF::CErgebnis_MF(const CErgebnis_MF& other)
    : CObject(other), CDokumentTeil(other), m_nBelegungen(other.m_nBelegungen), m_nPlaetze(other.m_nPlaetze) {
  // The matrices are created with the other record's dimensions, so the assignment below, which
  // copies only the shared range, takes over everything.
  Initialisiere();
  *this = other;
}

void CErgebnis_MF::Initialisiere() {
  for (auto& s : Stufe) s.Erzeuge(m_nBelegungen, m_nPlaetze);
  // The list has three places more than there are occupancies: 2 occupancies give 5.
  Abschnitte.assign(static_cast<std::size_t>(m_nBelegungen) + 3, {});
  SGrenze = SWert = WertA = PGrenze = PWert = Durchmesser = Seite1 = Seite2 = 0.0;
  QForm = PPruefen = ZahlA = ZahlB = 0;
}

CErgebnis_MF& CErgebnis_MF::operator=(const CErgebnis_MF& other) {
  // Needed for more than speed: the statistics are cleared further down, which would empty the
  // source if it were the same object.
  if (this == &other) return *this;
  // All six stages, within the dimensions both records share.
  for (int s = 0; s < STUFEN; ++s)
    for (int i = 0; i < Stufe[s].Zeilen() && i < other.Stufe[s].Zeilen(); ++i)
      for (int j = 0; j < Stufe[s].Spalten() && j < other.Stufe[s].Spalten(); ++j)
        Stufe[s].Eintrag(i, j) = other.Stufe[s].Eintrag(i, j);
  // The target keeps its own dimensions here too; places that the source does not have keep their
  // old values.
  for (std::size_t r = 0; r < Abschnitte.size() && r < other.Abschnitte.size(); ++r)
    Abschnitte[r] = other.Abschnitte[r];
  SGrenze = other.SGrenze;
  SWert = other.SWert;
  WertA = other.WertA;
  QForm = other.QForm;
  Durchmesser = other.Durchmesser;
  Seite1 = other.Seite1;
  Seite2 = other.Seite2;
  Text = other.Text;
  PGrenze = other.PGrenze;
  PWert = other.PWert;
  PPruefen = other.PPruefen;
  ZahlA = other.ZahlA;
  ZahlB = other.ZahlB;
  Statistik.clear();
  // The statistics are owned through unique pointers, so each one is copied into a new object.
  for (const auto& st : other.Statistik) Statistik.push_back(std::make_unique<CErgebnisStat>(*st));
  return *this;
}

// Number of heat generators to visit in occupancy i, held between 0 and the matrix width so that
// the loops cannot leave the matrix. Without an installation the full width counts.
int CErgebnis_MF::WaermeerzeugerIn(const CAufBauE* aufbau, int i) const {
  int n = aufbau != nullptr ? aufbau->GetWaermeerzeuger(i) : m_nPlaetze;
  if (n > m_nPlaetze) n = m_nPlaetze;
  return n < 0 ? 0 : n;
}

int CErgebnis_MF::AusschlussTabelle(int stufe) {
  // Stages and tables are not numbered alike: stage 1 uses table 2, stage 2 uses table 1, and
  // stages 4 and 5 share table 5.
  static constexpr int tabellen[STUFEN] = {0, 2, 1, 3, 5, 5};
  return stufe >= 0 && stufe < STUFEN ? tabellen[stufe] : -1;
}

bool CErgebnis_MF::IstAusgeschlossen(const CAufBauE* aufbau, int stufe, int i, int j) {
  const int tabelle = AusschlussTabelle(stufe);
  // Without an installation or a table nothing is excluded, and the same goes for a cell outside
  // the table.
  if (aufbau == nullptr || tabelle < 0) return false;
  const CWShortMatrix& t = aufbau->m_Einstellung[tabelle];
  return t.Gueltig(i, j) && t.At(i, j).m_nWert != 0;
}

// Returns 1 when the requirement is met. Kind 8 checks mass flow and pressure over stages 0 to 3,
// kind 9 the section values; any other number passes.
int CErgebnis_MF::IstErfuellt(int art) const {
  const CAufBauE* aufbau = Dokument().Aufbau();
  const bool unterdruck = aufbau == nullptr || aufbau->m_Betriebsart.m_nWert == 0;
  if (art == 8) {
    int belegungen = aufbau != nullptr ? aufbau->GetBelegungen() : m_nBelegungen;
    // The installation may have more occupancies than this record was sized for; the surplus is
    // not checked.
    if (belegungen > m_nBelegungen) belegungen = m_nBelegungen;
    for (int i = 0; i < belegungen; ++i) {
      const int n = WaermeerzeugerIn(aufbau, i);
      for (int j = 0; j < n; ++j)
        for (int s = 0; s < 4; ++s) {
          const CErgebnisEintrag& e = Stufe[s].Eintrag(i, j);
          // The order matters: an entry that does not apply is skipped before its validity is
          // looked at, otherwise it would count as a failure.
          if (GiltNicht(e)) continue;
          if (!e.Gueltig) return 0;
          if (!IstReserveErfuellt(e.mtat - e.m)) return 0;
          // The pressure reserve is tested only in operating mode 0, which is also assumed when
          // there is no installation.
          if (unterdruck && !IstReserveErfuellt(e.Pz - e.PB)) return 0;
        }
    }
    // This single pair of values lies outside the matrices and counts only when its check is
    // switched on.
    if (PPruefen == 1 && !IstReserveErfuellt(PWert - PGrenze)) return 0;
    return 1;
  }
  if (art == 9) {
    for (const auto& a : Abschnitte) {
      if (!IstReserveErfuellt(a.Tiob - a.Tg)) return 0;
      if (!IstReserveErfuellt(a.WertC - a.GrenzeC)) return 0;
    }
    return 1;
  }
  return 1;
}

// Like IstErfuellt, but split by requirement, and it leaves out the combinations that the
// installation's tables exclude.
int CErgebnis_MF::IstErfuelltNach(int art) const {
  const CAufBauE* aufbau = Dokument().Aufbau();
  const bool unterdruck = aufbau == nullptr || aufbau->m_Betriebsart.m_nWert == 0;
  int belegungen = aufbau != nullptr ? aufbau->GetBelegungen() : m_nBelegungen;
  if (belegungen > m_nBelegungen) belegungen = m_nBelegungen;
  // Walks the given stages and stops at the first entry that fails. The function passed in must
  // return true for a failure, not for a success.
  auto pruefeStufen = [&](std::initializer_list<int> stufen, auto&& fehlt) {
    for (int i = 0; i < belegungen; ++i) {
      const int n = WaermeerzeugerIn(aufbau, i);
      for (int j = 0; j < n; ++j)
        for (int s : stufen) {
          if (IstAusgeschlossen(aufbau, s, i, j)) continue;
          const CErgebnisEintrag& e = Stufe[s].Eintrag(i, j);
          if (GiltNicht(e)) continue;
          // An entry that applies but was never computed (or did not settle) proves nothing.
          if (!e.Gueltig) return 0;
          if (fehlt(e)) return 0;
        }
    }
    return 1;
  };
  switch (art) {
    case 0: return pruefeStufen({0, 1}, [](const CErgebnisEintrag& e) { return !IstReserveErfuellt(e.mtat - e.m); });
    case 2: return pruefeStufen({2, 3}, [](const CErgebnisEintrag& e) { return !IstReserveErfuellt(e.mtat - e.m); });
    case 4:
      // Outside operating mode 0 this pressure condition does not exist, so it counts as met.
      if (!unterdruck) return 1;
      return pruefeStufen({0, 1, 2, 3}, [](const CErgebnisEintrag& e) { return !IstReserveErfuellt(e.Pz - e.PB); });
    case 9: return Abschnitte.empty() ? 1 : IstErfuellt(9);
    case 16:
    case 17:
      // Kind 16 looks at stage 4 and kind 17 at stage 5. Here the pressure must keep its reserve
      // below PzeMax, whereas kind 4 compares it with PB.
      return pruefeStufen({art == 16 ? 4 : 5}, [](const CErgebnisEintrag& e) {
        return !IstReserveErfuellt(e.mtat - e.m) || !IstReserveErfuellt(e.PzeMax - e.Pz);
      });
    case 18: return PPruefen == 1 && !IstReserveErfuellt(PWert - PGrenze) ? 0 : 1;
    default: return 1;
  }
}

// Tells whether a stage still has an entry that applies, is not excluded and has no valid result.
// One such entry is enough; an unknown stage is never open.
bool CErgebnis_MF::IstStufeOffen(int stufe) const {
  if (stufe < 0 || stufe >= STUFEN) return false;
  const CAufBauE* aufbau = Dokument().Aufbau();
  int belegungen = aufbau != nullptr ? aufbau->GetBelegungen() : m_nBelegungen;
  if (belegungen > m_nBelegungen) belegungen = m_nBelegungen;
  for (int i = 0; i < belegungen; ++i) {
    const int n = WaermeerzeugerIn(aufbau, i);
    for (int j = 0; j < n; ++j) {
      const CErgebnisEintrag& e = Stufe[stufe].Eintrag(i, j);
      if (!IstAusgeschlossen(aufbau, stufe, i, j) && !GiltNicht(e) && !e.Gueltig) return true;
    }
  }
  return false;
}

std::string CErgebnis_MF::QuerschnittText(int form, double durchmesser, double seite1, double seite2) {
  const std::string m = "m";
  // Forms 0 and 1 print the diameter, forms 2 and 3 both sides, with three decimals, so 0.2
  // appears as 0.200. An unknown form gives an empty text.
  switch (form) {
    case 0: return FormatString(10261, {plat::Format("%.3f", durchmesser), m});
    case 1: return FormatString(10262, {plat::Format("%.3f", durchmesser), m});
    case 2: return FormatString(10263, {plat::Format("%.3f", seite1), plat::Format("%.3f", seite2), m});
    case 3: return FormatString(10264, {plat::Format("%.3f", seite1), plat::Format("%.3f", seite2), m});
    default: return {};
  }
}

std::string CErgebnis_MF::GetReserveText() const {
  // The cross-section comes first, then one mark per requirement, where plus means met and minus
  // not met.
  std::string s = QuerschnittText(QForm, Durchmesser, Seite1, Seite2);
  s += IstErfuellt(8) ? "    P + " : "    P - ";
  s += IstErfuellt(9) ? "    T + " : "    T - ";
  s += IstErfuellt(10) ? "    w + " : "    w - ";
  s += IstErfuellt(11) ? "    S + " : "    S - ";
  return s;
}

void CErgebnis_MF::Serialize(plat::Archive& ar) {
  const bool laden = ar.IsLoading();
  // Files before version 13 knew three heat generators per occupancy.
  const int P = laden && DokumentVersion(ar) < 13 ? 3 : m_nPlaetze;
  // Files before version 12 contain extra numbers that have no field any more. They must still be
  // read, or all later values would shift.
  const bool alt12 = laden && DokumentVersion(ar) < 12;
  double verworfen = 0.0;
  std::int32_t verworfenInt = 0;
  CErgebnisEintrag leer;
  auto eintrag = [&](int s, int i, int j) -> CErgebnisEintrag& {
    // Cells outside the matrix go to a scratch entry, so the file is read to the end even if it
    // holds more generators than the record. With three in the file and two places here, the
    // values for j = 2 are dropped. The scratch entry is cleared on each call, so nothing carries
    // over.
    leer = {};
    return Stufe[s].Enthaelt(i, j) ? Stufe[s].Eintrag(i, j) : leer;
  };
  auto gueltig = [&](CErgebnisEintrag& e) {
    // The validity flag is a byte in memory and 32 bits in the file, so it goes through a local
    // variable in both directions.
    std::int32_t v = e.Gueltig;
    Io(ar, v);
    e.Gueltig = static_cast<std::uint8_t>(v & 0xFF);
  };
  for (int i = 0; i < m_nBelegungen; ++i) {
    for (int j = 0; j < P; ++j) {
      // Stages 0 and 1 come first because they exist in every version; their PB follows
      // separately, from version 12 on.
      for (int s : {0, 1}) {
        CErgebnisEintrag& e = eintrag(s, i, j);
        Io(ar, e.m);
        Io(ar, e.mtat);
        Io(ar, e.Pz);
        Io(ar, e.PzeMax);
      }
      if (DokumentVersionAb(ar, 12)) {
        Io(ar, eintrag(0, i, j).PB);
        Io(ar, eintrag(1, i, j).PB);
        for (int s : {2, 3}) {
          CErgebnisEintrag& e = eintrag(s, i, j);
          Io(ar, e.m);
          Io(ar, e.mtat);
          Io(ar, e.Pz);
          Io(ar, e.PzeMax);
        }
        Io(ar, eintrag(2, i, j).PB);
        Io(ar, eintrag(3, i, j).PB);
      }
      // The flags are stored in the order 0, 2, 1, 3, which has to stay as it is for existing
      // files.
      if (DokumentVersionAb(ar, 22))
        for (int s : {0, 2, 1, 3}) gueltig(eintrag(s, i, j));
      else if (laden)
        // Older files knew no validity flag: what they stored was computed.
        for (int s = 0; s < 4; ++s)
          if (Stufe[s].Enthaelt(i, j)) Stufe[s].Eintrag(i, j).Gueltig = 1;
      if (DokumentVersionAb(ar, 98)) {
        for (int s : {4, 5}) {
          CErgebnisEintrag& e = eintrag(s, i, j);
          Io(ar, e.m);
          Io(ar, e.mtat);
          Io(ar, e.Pz);
          Io(ar, e.PzeMax);
          // PB takes two places in the file. Both must be read and written to keep the position,
          // and on loading the second one counts.
          Io(ar, e.PB);
          Io(ar, e.PB);
          gueltig(e);
        }
      }
    }
  }
  // The number of sections is not stored; it follows from the occupancies, so the record must have
  // the same dimensions as when it was written.
  for (auto& a : Abschnitte) {
    if (alt12) {
      ar >> verworfen;
      ar >> verworfen;
    }
    Io(ar, a.Tiob);
    Io(ar, a.Tg);
    Io(ar, a.WertB);
    Io(ar, a.GrenzeB);
    if (DokumentVersionAb(ar, 22)) Io(ar, a.Merker);
  }
  if (alt12)
    for (int n = 0; n < 8; ++n) ar >> verworfen;
  Io(ar, SGrenze);
  Io(ar, SWert);
  if (alt12)
    for (int n = 0; n < 4; ++n) ar >> verworfenInt;
  Io(ar, WertA);
  if (DokumentVersionAb(ar, 104)) {
    Io(ar, PPruefen);
    Io(ar, PGrenze);
    Io(ar, PWert);
    Io(ar, ZahlA);
    Io(ar, ZahlB);
  }
  // These two values came later and stand behind the whole block, so they need a second pass and
  // cannot join the first loop over the sections.
  if (DokumentVersionAb(ar, 107))
    for (auto& a : Abschnitte) {
      Io(ar, a.WertC);
      Io(ar, a.GrenzeC);
    }
  if (DokumentVersionAb(ar, 116)) {
    if (ar.IsStoring()) {
      // The count goes first so that loading knows how many records follow.
      ar << static_cast<std::int32_t>(Statistik.size());
      for (auto& st : Statistik) st->Serialize(ar);
    } else {
      std::int32_t n = 0;
      ar >> n;
      // Each statistics record takes 16 bytes; a count the data cannot hold is corrupt.
      if (n < 0 || static_cast<std::uint64_t>(n) * 16u > ar.Remaining())
        throw plat::ArchiveError(plat::ArchiveError::Kind::BadData, ar.GetFileName(), ar.Position(),
                                 "statistics count out of range");
      // Old statistics are dropped only after the count has passed the check, so a corrupt count
      // leaves them in place.
      Statistik.clear();
      for (std::int32_t i = 0; i < n; ++i) {
        auto st = std::make_unique<CErgebnisStat>();
        st->Serialize(ar);
        Statistik.push_back(std::move(st));
      }
    }
  }
}
