/*
 * Derives temperature and draught coefficients from a curve kind and five parameters, and
 * evaluates them at a relative flow x. The outer class keeps one curve set per operating mode,
 * picks the set from the type number and forwards the call. Evaluation reads the coefficients and
 * not the parameters, so a changed parameter takes effect once BerechneFaktoren has run. Choosing
 * a kind loads the defaults first, so parameters have to be set after the kind or they are
 * overwritten.
 */
#include "calc/appliance_curves.h"

#include <cmath>

#include "calc/document_query.h"
#include "foundation/helpers.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"

namespace {

// One row per curve set, in the order of the SATZ_ constants. Within a row, entries 0-2 go to
// m_Mit, 3-5 to m_Ohne and 6-10 to m_B, so reordering either dimension binds values to the wrong
// controls.
constexpr std::array<std::array<std::uint16_t, 11>, 4> kIds = {{
    {1232, 1233, 1234, 1218, 1219, 1220, 1224, 1225, 1226, 1230, 1285},
    {1235, 1236, 1237, 1221, 1222, 1223, 1227, 1228, 1229, 1231, 1282},
    {1268, 1269, 1270, 1262, 1263, 1264, 1274, 1275, 1276, 1277, 1283},
    {1271, 1272, 1273, 1265, 1266, 1267, 1278, 1279, 1280, 1281, 1284},
}};

// x^y without a general power function for the common whole exponents.
double Potenz(double x, double y) {
  // Tested before x, so that x = 0 with exponent 0 gives 1.
  if (y == 0.0) return 1.0;
  if (y == 1.0) return x;
  if (y == -1.0) return x != 0.0 ? 1.0 / x : 0.0;
  // std::pow would give NaN for a negative base with a fractional exponent and infinity for zero
  // with a negative one. With 0 the temperature falls back to y0.
  if (x <= 0.0) return 0.0;
  return std::pow(x, y);
}

}  // namespace

CWRZKennlinieFaktoren::CWRZKennlinieFaktoren() { SetIds(kIds[0]); }

void CWRZKennlinieFaktoren::SetIds(const std::array<std::uint16_t, 11>& ids) {
  for (int i = 0; i < 3; ++i) {
    m_Mit[i].Init(ids[static_cast<std::size_t>(i)], 0, 40, 8, CWerte::EING_DOUBLE, 0, 0, 0, CWerte::STATUS_VORSCHLAG, 0,
                  -1000, 1000);
    m_Ohne[i].Init(ids[static_cast<std::size_t>(3 + i)], 0, 40, 8, CWerte::EING_DOUBLE, 0, 0, 0,
                   CWerte::STATUS_VORSCHLAG, 0, -1000, 1000);
  }
  for (int i = 0; i < 5; ++i)
    m_B[i].Init(ids[static_cast<std::size_t>(6 + i)], 0, 40, 8, CWerte::EING_DOUBLE, 0, 0, 0, CWerte::STATUS_VORSCHLAG,
                0, -1000000, 1000000);
}

// The document link is not assigned, so the target keeps its own; the copy constructor of
// CWRZKennlinie sets it separately.
CWRZKennlinieFaktoren& CWRZKennlinieFaktoren::operator=(const CWRZKennlinieFaktoren& o) {
  if (this == &o) return *this;
  for (int i = 0; i < 3; ++i) {
    m_Mit[i] = o.m_Mit[i];
    m_Ohne[i] = o.m_Ohne[i];
  }
  for (int i = 0; i < 5; ++i) {
    m_B[i] = o.m_B[i];
    m_P[i] = o.m_P[i];
    m_Vorgabe[i] = o.m_Vorgabe[i];
  }
  m_nReserve = o.m_nReserve;
  m_nArt = o.m_nArt;
  m_nFlag = o.m_nFlag;
  return *this;
}

// Compares plain numbers exactly, without tolerance; the input marks of the values do not count.
bool CWRZKennlinieFaktoren::operator==(const CWRZKennlinieFaktoren& o) const {
  if (m_nFlag != o.m_nFlag || m_nArt != o.m_nArt || m_nReserve != o.m_nReserve) return false;
  for (int i = 0; i < 5; ++i)
    if (m_P[i] != o.m_P[i] || m_Vorgabe[i] != o.m_Vorgabe[i] || m_B[i].m_dWert != o.m_B[i].m_dWert) return false;
  for (int i = 0; i < 3; ++i)
    if (m_Mit[i].m_dWert != o.m_Mit[i].m_dWert || m_Ohne[i].m_dWert != o.m_Ohne[i].m_dWert) return false;
  return true;
}

// Stores kind and flag, rebuilds the default table and recomputes the coefficients. With
// `vorgaben` 0 the parameters stay and only the table behind GetVorgabe changes.
int CWRZKennlinieFaktoren::SetArt(int art, int flag, int vorgaben) {
  if (art == -1) return flag;
  m_nArt = art;
  m_nFlag = flag;
  // Defaults P0, P1, P2, P3, P4 by kind and flag.
  double p[5] = {0, 0, 20, 0, 0};
  if (art == 0 || art == 1) {
    p[0] = flag ? 9.0 : 13.5;
    p[1] = flag ? 250.0 : 0.0;
  } else if (art == 2) {
    p[0] = flag ? 3.1 : 3.6;
    p[1] = flag ? 130.0 : 0.0;
  } else if (art == 3) {
    p[1] = flag ? 130.0 : 0.0;
    p[3] = -50.0;
    p[4] = 50.0;
  }
  // Stored order: P0, P4, P3, P1, P2.
  m_Vorgabe[0] = p[0];
  // The stored order differs from m_P: kind 2 in operation gives {3.1, 0, 0, 130, 20}.
  // UebernehmeVorgaben, GetVorgabe and the archive all depend on it.
  m_Vorgabe[1] = p[4];
  m_Vorgabe[2] = p[3];
  m_Vorgabe[3] = p[1];
  m_Vorgabe[4] = p[2];
  if (vorgaben) UebernehmeVorgaben();
  BerechneFaktoren();
  return flag;
}

// Unlike SetArt, this also records kind -1; the coefficients then stay as they are, since SetArt
// is not called.
void CWRZKennlinieFaktoren::Initialisiere(int art, int flag, int vorgaben) {
  m_nArt = art;
  m_nFlag = flag;
  if (art != -1) SetArt(art, flag, vorgaben);
}

void CWRZKennlinieFaktoren::UebernehmeVorgaben() {
  m_P[0] = m_Vorgabe[0];
  m_P[1] = m_Vorgabe[3];
  m_P[2] = m_Vorgabe[4];
  m_P[3] = m_Vorgabe[2];
  m_P[4] = m_Vorgabe[1];
}

// Several types share a parameter because the type also names the operating mode, which
// CWRZKennlinie::SetParameter has already resolved to a set.
void CWRZKennlinieFaktoren::SetParameter(int typ, double wert) {
  if (typ >= 0 && typ <= 2)
    m_P[0] = wert;
  else if (typ >= 3 && typ <= 5)
    m_P[1] = wert;
  else if (typ == 6)
    m_P[2] = wert;
  BerechneFaktoren();
}

void CWRZKennlinie::SetzeDokument(CDokumentAbfrage* dokument) {
  CDokumentTeil::SetzeDokument(dokument);
  for (CWRZKennlinieFaktoren& satz : m_Satz) satz.SetzeDokument(dokument);
}

// Rebuilds the eleven coefficients from kind, flag and parameters; it overwrites whatever was in
// them.
void CWRZKennlinieFaktoren::BerechneFaktoren() {
  // Cleared first because each branch below writes just the coefficients it needs; the rest must
  // not survive from an earlier kind.
  for (int i = 0; i < 3; ++i) m_Mit[i].m_dWert = m_Ohne[i].m_dWert = 0.0;
  for (CWDouble& b : m_B) b.m_dWert = 0.0;
  if (m_nArt < 0) return;  // no curves yet
  // Sets y0 alone. This is a constant temperature because y1 and y2 were cleared above.
  auto konstant = [this](double mit, double ohne) {
    m_Mit[0].m_dWert = mit;
    m_Ohne[0].m_dWert = ohne;
  };
  if (m_nFlag == 0) {
    if (m_nArt == 3 && m_P[0] < 0) {
      // Closed when out of operation: nothing flows.
      m_B[2].m_dWert = 1000000.0;
      return;
    }
    konstant(m_P[2], 15.0);
    // Draught is quadratic here: kind 0 out of operation has P0 = 13.5, so x = 2 gives 54 Pa.
    m_B[2].m_dWert = m_nArt == 3 ? m_P[4] : m_P[0];
    return;
  }
  switch (m_nArt) {
    case 0:
      if (GetEN13384A3()) {
        konstant(m_P[1], m_P[1]);
      } else {
        // Without the A3 switch the temperature follows P1 · x^0.8, so it reaches P1 at x = 1 and
        // 0 at x = 0.
        m_Mit[1].m_dWert = m_Ohne[1].m_dWert = m_P[1];
        m_Mit[2].m_dWert = m_Ohne[2].m_dWert = 0.8;
      }
      m_B[4].m_dWert = m_P[0];
      break;
    case 1:
      konstant(m_P[1], m_P[1]);
      m_B[2].m_dWert = m_P[0];
      break;
    case 2:
      m_Mit[0].m_dWert = m_P[2];
      // Built so that the curve meets P1 at x = 1: with P2 = 20 and P1 = 130 it is 20 + 110 / x,
      // which gives 130 at x = 1 and 240 at x = 0.5.
      m_Mit[1].m_dWert = m_P[1] - m_P[2];
      m_Mit[2].m_dWert = -1;
      m_Ohne[0].m_dWert = 15.0;
      m_Ohne[1].m_dWert = m_P[1] - 15.0;
      m_Ohne[2].m_dWert = -1;
      m_B[2].m_dWert = m_P[0];
      break;
    case 3:
      konstant(m_P[1], m_P[1]);
      // The offset P3 and the factor P4 cancel at x = 1 with the defaults -50 and 50, so the
      // draught there is P0; at x = 0 it is P0 - 50.
      m_B[0].m_dWert = m_P[0] + m_P[3];
      m_B[2].m_dWert = m_P[4];
      break;
    default: break;
  }
}

double CWRZKennlinieFaktoren::Temperatur(double x, bool mit) const {
  const CWDouble* y = mit ? m_Mit : m_Ohne;
  return y[1].m_dWert * Potenz(x, y[2].m_dWert) + y[0].m_dWert;
}

double CWRZKennlinieFaktoren::Foerderdruck(double x) const {
  const double x2 = x * x;
  return m_B[0].m_dWert + m_B[1].m_dWert * x + m_B[2].m_dWert * x2 + m_B[3].m_dWert * x2 * x + m_B[4].m_dWert * x2 * x2;
}

double CWRZKennlinieFaktoren::GetKurvenWert(int typ, double a, double b) const {
  // A zero reference flow counts as x = 0 instead of dividing by zero.
  const double x = a != 0.0 ? b / a : 0.0;
  const int t = typ & 0xFFFF;
  // The low 16 bits choose the quantity and the high bits the steady state: 0x10003 reads the
  // temperature from m_Mit, plain 3 from m_Ohne.
  if (t == 3 || t == 4 || t == 5 || t == 7) return RoundTo(Temperatur(x, (typ >> 16) != 0), 10);
  return RoundTo(Foerderdruck(x), 100);
}

// Not a pure query: it puts the parameter back to its default and recomputes the curve.
double CWRZKennlinieFaktoren::GetVorgabe(int typ) {
  // Without a kind there are no defaults, so the answer is the present curve at x = 1 and nothing
  // is changed.
  if (m_nArt == -1) return GetKurvenWert(typ, 1, 1);
  if (typ >= 0 && typ <= 2) {
    m_P[0] = m_Vorgabe[0];
    BerechneFaktoren();
    return m_P[0];
  }
  if (typ >= 3 && typ <= 5) {
    m_P[1] = m_Vorgabe[3];
    BerechneFaktoren();
    return m_P[1];
  }
  BerechneFaktoren();
  return 0.0;
}

void CWRZKennlinieFaktoren::SetWerteStatus(std::int16_t status) {
  for (int i = 0; i < 3; ++i) m_Mit[i].m_nStatus = m_Ohne[i].m_nStatus = status;
  for (CWDouble& b : m_B) b.m_nStatus = status;
}

int CWRZKennlinieFaktoren::PruefeWerte(std::string& meldung, CFehlerListe* fehler) {
  int flag = 0;
  // Each value gets a fresh text, so `meldung` collects one line per reported value; it is
  // appended to, never cleared, which lets fnPlausi gather all four sets.
  auto pruefe = [&](CWDouble& w) {
    std::string t;
    w.CheckLimits(t, fehler, &flag);
    if (!t.empty()) meldung += t + "\r\n";
  };
  for (int i = 0; i < 3; ++i) pruefe(m_Mit[i]);
  for (int i = 0; i < 3; ++i) pruefe(m_Ohne[i]);
  for (CWDouble& b : m_B) pruefe(b);
  return flag;
}

// The order of the fields is the file layout and must match in both branches. Coefficients are
// stored too and are not recomputed on loading.
void CWRZKennlinieFaktoren::Serialize(plat::Archive& ar) {
  for (int i = 0; i < 3; ++i) m_Mit[i].Serialize(ar);
  for (int i = 0; i < 3; ++i) m_Ohne[i].Serialize(ar);
  for (CWDouble& b : m_B) b.Serialize(ar);
  if (ar.IsStoring()) {
    for (double p : m_P) ar << p;
    for (double v : m_Vorgabe) ar << v;
    ar << m_nArt << m_nFlag;
  } else {
    for (double& p : m_P) ar >> p;
    for (double& v : m_Vorgabe) ar >> v;
    ar >> m_nArt >> m_nFlag;
  }
}

// --- CWRZKennlinie -------------------------------------------------------------------------------

CWRZKennlinie::CWRZKennlinie() {
  for (std::size_t i = 0; i < 4; ++i) m_Satz[i].SetIds(kIds[i]);
  m_Art.Init(0, 0, 0, 8, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_Art.m_nWert = -1;
}

CWRZKennlinie::CWRZKennlinie(const CWRZKennlinie& other) : CWRZKennlinie() {
  *this = other;
  SetzeDokument(other.GetDokumentZeiger());  // a copy belongs to the same document
}

// Of m_Art just the number is taken over, so the target's own attributes stay.
CWRZKennlinie& CWRZKennlinie::operator=(const CWRZKennlinie& o) {
  if (this == &o) return *this;
  m_nEingabeStatus = o.m_nEingabeStatus;
  for (int i = 0; i < 4; ++i) m_Satz[i] = o.m_Satz[i];
  m_nSchluessel = o.m_nSchluessel;
  m_Art.m_nWert = o.m_Art.m_nWert;
  m_bUeberdruck = o.m_bUeberdruck;
  return *this;
}

bool CWRZKennlinie::operator==(const CWRZKennlinie& o) const {
  for (int i = 0; i < 4; ++i)
    if (m_Satz[i] != o.m_Satz[i]) return false;
  return m_nSchluessel == o.m_nSchluessel && m_Art.m_nWert == o.m_Art.m_nWert;
}

void CWRZKennlinie::SetVorgaben() {
  for (int i = 0; i < 4; ++i) m_Satz[i].SetArt(m_Art.m_nWert, i == SATZ_AUS ? 0 : 1, 1);
}

void CWRZKennlinie::SetArt(int art) {
  m_Art.m_nWert = static_cast<std::int16_t>(art);
  fnWechselEingabe(&m_Art);
}

// Reacts to m_Art alone, recognised by its address. Even choosing the same kind again resets every
// set's parameters to the defaults.
int CWRZKennlinie::fnWechselEingabe(CWerte* wert) {
  if (wert != &m_Art) return 0;
  for (int i = 0; i < 4; ++i) m_Satz[i].Initialisiere(m_Art.m_nWert, i == SATZ_AUS ? 0 : 1, 1);
  return 1;
}

void CWRZKennlinie::SetParameter(int typ, double wert) {
  const bool pwu = plat::GetProfileInt("WRZ", "PwuModus", 0) != 0 && m_bUeberdruck;
  switch (typ) {
    case 0:
      if (pwu) {
        m_Satz[SATZ_AUS].SetParameter(0, wert);
      } else {
        // Outside the overpressure mode the out-of-operation set ignores the given draught and
        // returns to its default. Inside it, a negative value with kind 3 closes the set in
        // BerechneFaktoren.
        m_Satz[SATZ_AUS].m_P[0] = m_Satz[SATZ_AUS].m_Vorgabe[0];
        m_Satz[SATZ_AUS].BerechneFaktoren();
      }
      m_Satz[SATZ_VOLLLAST].SetParameter(0, wert);
      break;
    case 1: m_Satz[SATZ_TEILLAST].SetParameter(1, wert); break;
    case 2: m_Satz[SATZ_EINSTELLWERT].SetParameter(2, wert); break;
    case 3: m_Satz[SATZ_VOLLLAST].SetParameter(3, wert); break;
    case 4: m_Satz[SATZ_TEILLAST].SetParameter(4, wert); break;
    case 5: m_Satz[SATZ_EINSTELLWERT].SetParameter(5, wert); break;
    case 6:
      for (auto& s : m_Satz) s.SetParameter(6, wert);
      break;
    default: break;
  }
}

double CWRZKennlinie::GetVorgabe(int typ) {
  switch (typ) {
    // The first call is made for its side effect, resetting the out-of-operation set as well; the
    // full-load default is the answer.
    case 0: m_Satz[SATZ_AUS].GetVorgabe(0); return m_Satz[SATZ_VOLLLAST].GetVorgabe(0);
    case 1: return m_Satz[SATZ_TEILLAST].GetVorgabe(1);
    case 2: return m_Satz[SATZ_EINSTELLWERT].GetVorgabe(2);
    case 3: m_Satz[SATZ_AUS].GetVorgabe(3); return m_Satz[SATZ_VOLLLAST].GetVorgabe(3);
    case 4: return m_Satz[SATZ_TEILLAST].GetVorgabe(4);
    case 5: return m_Satz[SATZ_EINSTELLWERT].GetVorgabe(5);
    default: return 0.0;
  }
}

double CWRZKennlinie::GetKurvenWert(int typ, double a, double b) const {
  switch (typ & 0xFFFF) {
    case 0:
    // `typ` is passed on whole, since the set still needs its high bits for the steady state.
    case 3: return m_Satz[SATZ_VOLLLAST].GetKurvenWert(typ, a, b);
    case 1:
    case 4: return m_Satz[SATZ_TEILLAST].GetKurvenWert(typ, a, b);
    case 2:
    case 5: return m_Satz[SATZ_EINSTELLWERT].GetKurvenWert(typ, a, b);
    case 7:
    case 8: return m_Satz[SATZ_AUS].GetKurvenWert(typ, a, b);
    default: return 0.0;
  }
}

void CWRZKennlinie::SetWerteStatus(std::int16_t status) {
  for (auto& s : m_Satz) s.SetWerteStatus(status);
}

const std::string& CWRZKennlinie::fnGetTopic() const {
  static const std::string topic = "WRZKennlinie";
  return topic;
}

int CWRZKennlinie::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  std::string text;
  int flag = 0;
  // Runs through all sets even after a failure, so that the message is complete.
  for (auto& s : m_Satz)
    if (s.PruefeWerte(text, fehler)) flag = 1;
  if (meldung != nullptr) *meldung = text;
  m_nEingabeStatus = flag ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
  return flag;
}

void CWRZKennlinie::Serialize(plat::Archive& ar) {
  // The archive holds the kind as 32 bits while the value is 16 bits wide, hence the detour
  // through a local.
  std::int32_t art = m_Art.m_nWert;
  if (ar.IsStoring()) {
    ar << m_nSchluessel << art;
  } else {
    ar >> m_nSchluessel >> art;
    m_Art.m_nWert = static_cast<std::int16_t>(art);
  }
  for (auto& s : m_Satz) s.Serialize(ar);
  // When an older file is loaded, the input status is not read and keeps its present value.
  if (DokumentVersionAb(ar, 59)) {
    if (ar.IsStoring())
      ar << m_nEingabeStatus;
    else
      ar >> m_nEingabeStatus;
  }
}
