/*
 * Keeps the choices that describe how an installation is put together: its arrangement code, its
 * variant and, for several occupancies, the tables of appliances, groups, rooms and sections. Two
 * counts, occupancies and places, fix the size of the tables, so they must be set before a cell is
 * copied, compared or loaded. A page edits a working copy; taking it back switches the document
 * between single and multiple occupancy, then copies the values and checks them. Loading follows
 * the document's version: older files fill smaller tables and have their variant converted into
 * today's code.
 */
#include "calc/installation_structure.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "calc/document_query.h"
#include "calc/gui_hooks.h"
#include "foundation/database.h"
#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

constexpr std::uint16_t kHilfe = CWerte::CMD_HILFE;
constexpr std::uint16_t kAuswahl = CWerte::CMD_AUSWAHL;
constexpr std::uint16_t kVoreinstellung = CWerte::CMD_VOREINSTELLUNG;
constexpr std::uint16_t kZellenFlags = 11;  // proposal, preset, help
constexpr unsigned kGrenzeBelegung = 1048;  // "Anzahl Belegung:\t\t%.0f bis %.0f"

// Both stay at -1 until GetStandardBelegungen reads the profile; they are filled and reset
// together, so testing the first is enough.
int g_nStandardBelegungen = -1;
int g_nStandardPlaetze = -1;

// The function-local static exists from the first call on, so the hook can be set whatever the
// order in which files are initialised. While it is empty, Serialize uses the ground data's own
// method.
CAufBauE::GrunddatenArchiv& GrunddatenArchivHook() {
  static CAufBauE::GrunddatenArchiv f;
  return f;
}

// Touches only id and flags; value and limits of the field stay as they are.
void Kennung(CWShort& v, std::uint16_t id, std::uint16_t flags = kHilfe) {
  v.m_nID = id;
  v.m_nFlags = flags;
}

void LiesOderSchreib(plat::Archive& ar, std::int32_t& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

// Reads a count stored by the document and refuses values no installation can have.
std::int32_t LiesAnzahl(plat::Archive& ar, int maximum) {
  std::int32_t n = 0;
  ar >> n;
  // SetzeAnzahlen would silently clamp a wrong count, and the cell records that follow would then
  // be read out of step. Throwing ends the load before the tables are resized.
  if (n < 1 || n > maximum)
    throw plat::ArchiveError(plat::ArchiveError::Kind::BadData, ar.GetFileName(), ar.Position(),
                             plat::Format("Ungültige Anzahl %d in der Belegungstabelle", n));
  return n;
}

}  // namespace

// --- CWShortMatrix --------------------------------------------------------------------------------

void CWShortMatrix::Erzeuge(int zeilen, int spalten) {
  // Clearing first makes resize build fresh cells; otherwise old contents would survive at other
  // row and column positions after a change of width.
  m_Zellen.clear();
  if (zeilen <= 0 || spalten <= 0) {
    m_nZeilen = m_nSpalten = 0;
    return;
  }
  m_nZeilen = zeilen;
  m_nSpalten = spalten;
  m_Zellen.resize(static_cast<std::size_t>(zeilen) * static_cast<std::size_t>(spalten));
}

// --- construction ----------------------------------------------------------------------------------

int CAufBauE::GetStandardBelegungen() {
  // The profile is read once and the result kept. Anything up to 5 gives 5, so a missing entry (0)
  // or a 3 both yield five, and larger numbers are capped at the maximum.
  if (g_nStandardBelegungen == -1) {
    const int b = plat::GetProfileInt("Global", "Belegung", 0);
    const int f = plat::GetProfileInt("Global", "BelegFst", 0);
    g_nStandardBelegungen = b > 5 ? std::min(b, MAX_BELEGUNGEN) : 5;
    g_nStandardPlaetze = f > 5 ? std::min(f, MAX_PLAETZE) : 5;
  }
  return g_nStandardBelegungen;
}

int CAufBauE::GetStandardPlaetze() {
  // Called only so that g_nStandardPlaetze is filled.
  GetStandardBelegungen();
  return g_nStandardPlaetze;
}

void CAufBauE::ResetStandardAnzahlenForTest() { g_nStandardBelegungen = g_nStandardPlaetze = -1; }

// Returns the hook set before, so that a caller can put it back later.
CAufBauE::GrunddatenArchiv CAufBauE::SetGrunddatenArchiv(GrunddatenArchiv f) {
  return std::exchange(GrunddatenArchivHook(), std::move(f));
}

// The order matters: the counts size the tables, the plain arrangement is the fallback if no
// variant is loaded, and SetVorgabenNachAnordnung comes last because it reads the operating mode
// and arrangement that a variant may have changed.
CAufBauE::CAufBauE() {
  m_nBelegAnz = GetStandardBelegungen();
  m_nPlatzAnz = GetStandardPlaetze();
  Kennung(m_Anordnung, 1006);
  Kennung(m_AlteVariante, 1012);
  Kennung(m_AbsSchorn, 1037);
  Kennung(m_Sanierung, 1036);
  Kennung(m_Aufsatz, 1407);
  Kennung(m_Hosenstueck, 1290);
  Kennung(m_AbsVerb, 1009);
  Kennung(m_AnzWrz, 1012);
  Kennung(m_WrzArt, 1127);
  Kennung(m_Zuluft, 1668, kHilfe | kAuswahl);
  Kennung(m_Nebenluft, 1017);
  Kennung(m_NebenluftOrt, 1019);
  Kennung(m_WTauscher, 1579);
  Kennung(m_Ueberstroem, 1321, kHilfe | kAuswahl);
  Kennung(m_Belegungen, 1215);
  m_Belegungen.m_nPromptID = 40;
  m_Belegungen.m_nWert = 1;
  Kennung(m_KeineIteration, 1783);
  m_VariantenName.m_nID = 1670;
  m_VariantenName.m_nFlags = kHilfe | kVoreinstellung | kAuswahl;
  Kennung(m_Betriebsart, 1666, kHilfe | kAuswahl);
  Kennung(m_NassTrocken, 1667, kHilfe | kAuswahl);
  Kennung(m_Lage, 1669, kHilfe | kAuswahl);
  Kennung(m_AnordnungsCode, 1671, kHilfe | kAuswahl);
  m_Komponente.m_nWert = -1;
  m_HosenMarker.m_nWert = -1;
  ErzeugeElementTabellen();
  SetAnordnung(0x10000000);

  // The default variant named in the profile, when the variant table knows it.
  m_VariantenName.m_strWert = plat::GetProfileString("INIT-EINFACH", "Variante", "");
  // A record whose choices the structure does not offer (a damaged table) is not loaded.
  if (!m_VariantenName.m_strWert.empty() && theDatenbank.m_pVariante != nullptr &&
      theDatenbank.m_pVariante->FindVariante(m_VariantenName.m_strWert)) {
    // The text is checked before LeseVariante, which stores its numbers without a test. If it is
    // refused, the name is cleared so that it does not claim a variant that was not loaded.
    const std::string text = theDatenbank.m_pVariante->m_CONFIG.MemoText();
    if (PruefeVariantenText(text))
      LeseVariante(text);
    else
      m_VariantenName.m_strWert.clear();
  }
  m_nBauart = -1;
  SetVorgabenNachAnordnung();
}

// The air data are calculated on the first call; later callers share the same read-only object.
const CGrunddaten& CAufBauE::GetStandardGrunddaten() {
  static const CGrunddaten gd = [] {
    CGrunddaten g;
    g.BerechneLuftdaten();
    return g;
  }();
  return gd;
}

// Runs the default constructor first, so ids, flags and tables exist before the assignment
// replaces the values. The document link is not part of the assignment and is set separately.
CAufBauE::CAufBauE(const CAufBauE& other) : CAufBauE() {
  *this = other;
  SetzeDokument(other.GetDokumentZeiger());  // a copy belongs to the same document
}

CAufBauE::~CAufBauE() = default;

// Rebuilds the tables even when the counts stay the same, so their contents are lost; set the
// counts before filling cells.
void CAufBauE::SetzeAnzahlen(int belegungen, int plaetze) {
  m_nBelegAnz = std::clamp(belegungen, 1, MAX_BELEGUNGEN);
  m_nPlatzAnz = std::clamp(plaetze, 1, MAX_PLAETZE);
  ErzeugeElementTabellen();
}

// The ids cover five rows of ten columns, that is five occupancies with two columns for each of
// five places. Cells of larger tables get id 0.
int CAufBauE::GetElementId(int zeile, int spalte) {
  static const int kIds[5][10] = {{1404, 1405, 1406, 1407, 1408, 1430, 1431, 1432, 1433, 1450},
                                  {1409, 1410, 1411, 1412, 1413, 1434, 1438, 1439, 1440, 1451},
                                  {1414, 1415, 1416, 1417, 1418, 1435, 1441, 1442, 1443, 1452},
                                  {1419, 1420, 1421, 1422, 1423, 1436, 1444, 1445, 1446, 1453},
                                  {1424, 1425, 1426, 1427, 1428, 1437, 1447, 1448, 1449, 1454}};
  if (zeile < 0 || zeile >= 5 || spalte < 0 || spalte >= 10) return 0;
  return kIds[zeile][spalte];
}

// Puts the tables at the size of the present counts and at their defaults. A row is an occupancy;
// the group, room and section tables have two columns per place, the setting tables one. One
// appliance in the first row and none in the others describes a single occupancy.
void CAufBauE::ErzeugeElementTabellen() {
  const int b = m_nBelegAnz;
  const int f = m_nPlatzAnz;
  m_AnzWaerme.assign(static_cast<std::size_t>(b), CWShort());
  m_Anschluss.assign(static_cast<std::size_t>(b), CWShort());
  m_AbluftVentil.assign(static_cast<std::size_t>(b), CWShort());
  for (int z = 0; z < b; ++z) {
    CWShort& anz = m_AnzWaerme[static_cast<std::size_t>(z)];
    Kennung(anz, static_cast<std::uint16_t>(1218 + z));
    anz.m_dMin = 0.0;
    anz.m_dMax = f;
    anz.m_nGrenzMeldung = kGrenzeBelegung;
    anz.m_nWert = z == 0 ? 1 : 0;
    Kennung(m_Anschluss[static_cast<std::size_t>(z)], static_cast<std::uint16_t>(1461 + z));
    CWShort& ventil = m_AbluftVentil[static_cast<std::size_t>(z)];
    Kennung(ventil, static_cast<std::uint16_t>(1223 + z));
    ventil.m_dMin = 0.0;
    ventil.m_dMax = 2.0;
    ventil.m_nWert = 1;
  }
  for (CWShortMatrix* t : {&m_GruppeWaerme, &m_GruppeVerb, &m_GruppeSchorn, &m_Raum, &m_Verb2, &m_Abschnitte})
    t->Erzeuge(b, 2 * f);
  for (CWShortMatrix& t : m_Einstellung) t.Erzeuge(b, f);
  // m_Verb2 and the setting tables are left out here, so their cells keep default ids and flags.
  for (CWShortMatrix* t : {&m_GruppeWaerme, &m_GruppeVerb, &m_GruppeSchorn, &m_Raum, &m_Abschnitte}) {
    for (int z = 0; z < b; ++z) {
      for (int s = 0; s < 2 * f; ++s) {
        CWShort& zelle = t->At(z, s);
        zelle.m_nID = static_cast<std::uint16_t>(GetElementId(z, s));
        zelle.m_nFlags = kZellenFlags;
      }
    }
  }
  for (int z = 0; z < b; ++z) {
    for (int s = 0; s < 2 * f; ++s) {
      // Each occupancy starts with a room number of its own, equal to its row counted from 1, and
      // each piece starts with one section.
      m_Raum.At(z, s).m_nWert = z + 1;
      m_Abschnitte.At(z, s).m_nWert = 1;
    }
  }
}

// --- arrangement code ------------------------------------------------------------------------------

bool CAufBauE::IstAnordnung(std::uint32_t muster) const {
  // Digit by digit of the "%08X" texts: a pattern digit 0 ignores the code's digit.
  const std::string m = plat::Format("%08X", muster);
  const std::string c = plat::Format("%08X", GetAnordnung());
  std::string maskiert = c;
  // For code 20010130 and pattern 00000030 only the digit 3 remains, which equals the pattern.
  // Code 10000120 leaves 00000020 and fails. Each non-zero pattern digit must thus be met exactly,
  // not bit by bit, and pattern 0 fits any code.
  for (std::size_t i = 0; i < maskiert.size(); ++i) {
    if (i >= m.size() || m[i] == '0' || c[i] == '0') maskiert[i] = '0';
  }
  return maskiert == m;
}

// The second hexadecimal digit from the right decides: 0x20010130 gives 3, 0x10000120 gives 2,
// 0x10000110 gives 1 and 0x10000000 gives 0.
int CAufBauE::GetSchachtArt() const {
  if (IstAnordnung(0x30)) return 3;
  if (IstAnordnung(0x20)) return 2;
  if (IstAnordnung(0x10)) return 1;
  return 0;
}

// Kinds 0 and 1 share column 0; kind 2 uses column 1 and kind 3 column 2.
int CAufBauE::GetSchachtSpalte() const {
  const int art = GetSchachtArt();
  return art == 2 ? 1 : art == 3 ? 2 : 0;
}

// The whole code must be in the list, unlike the digit test of IstAnordnung: 0x20001110 is a valid
// choice but has no air inlet here. A supply value of 0 rules it out beforehand.
bool CAufBauE::HatLuftEintritt() const {
  static const std::uint32_t kCodes[] = {0x20001130, 0x20001230, 0x20003110, 0x20003120, 0x20010000,
                                         0x20010130, 0x20010230, 0x20012000, 0x20012110, 0x20012120};
  if (m_Zuluft.m_nWert == 0) return false;
  return std::find(std::begin(kCodes), std::end(kCodes), GetAnordnung()) != std::end(kCodes);
}

// The document decides, not m_Belegungen, so the answer changes only when the document has been
// switched.
bool CAufBauE::IsMehrfachBelegung() const { return Dokument().IstMehrfach(); }

void CAufBauE::SetzeDokument(CDokumentAbfrage* dokument) {
  CDokumentTeil::SetzeDokument(dokument);
  // The ground data are a document part of their own and need the same link.
  m_Grunddaten.SetzeDokument(dokument);
}

// An unlisted type leaves the arrangement unchanged. Only types 6 and 19 also set the position;
// the others keep the present one.
void CAufBauE::SetAnordnungNachTyp(int typ) {
  switch (typ) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9: SetAnordnung(0x10000000); break;
    case 6:
    case 19:
      SetAnordnung(0x10000000);
      m_Lage.m_nWert = 1;
      break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: SetAnordnung(0x10000110); break;
    case 17: SetAnordnung(0x10000120); break;
    case 18: SetAnordnung(0x20010130); break;
    case 20: SetAnordnung(0x20010000); break;
    default: break;
  }
}

// Exactly 1 selects the codes beginning with 2; any other value gets those beginning with 1.
// PruefeVariantenText uses the same lists, so a code added here is accepted in variant texts too.
const std::vector<std::uint32_t>& CAufBauE::AnordnungsCodes(int zuluft) {
  static const std::vector<std::uint32_t> unabhaengig = {
      0x20010000, 0x20012000, 0x20001000, 0x20003000, 0x20010130, 0x20001130, 0x20010230, 0x20001230,
      0x20012120, 0x20003120, 0x20001120, 0x20012110, 0x20003110, 0x20001110, 0x20001220, 0x20001210};
  static const std::vector<std::uint32_t> abhaengig = {0x10000000, 0x10000120, 0x10000110, 0x10000220, 0x10000210};
  return zuluft == 1 ? unabhaengig : abhaengig;
}

// Reads up to six whole numbers and accepts them only if each is a possible choice. "0 1 0 2
// 268435456" passes: the fifth number is 0x10000000, which supply 0 offers, and the missing sixth
// counts as 0. With supply 1 the same code is refused. The reason is written only if the caller
// passes a string for it.
std::optional<CAufBauE::VariantenWahl> CAufBauE::PruefeVariantenText(std::string_view text, std::string* grund) {
  long long zahlen[6] = {};
  int n = 0;
  const char* p = text.data();
  const char* ende = p + text.size();
  while (n < 6) {
    while (p < ende && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
    // from_chars skips neither blanks nor a plus sign, both of which the sscanf in LeseVariante
    // accepts, so they are stepped over here.
    if (p < ende && *p == '+') ++p;
    const auto [weiter, fehler] = std::from_chars(p, ende, zahlen[n]);
    if (fehler != std::errc()) break;
    p = weiter;
    ++n;
  }
  auto abgelehnt = [grund](std::string warum) -> std::optional<VariantenWahl> {
    if (grund != nullptr) *grund = std::move(warum);
    return std::nullopt;
  };
  auto keineWahl = [](const char* was, long long wert) {
    return std::string(was) + " " + std::to_string(wert) + " ist keine Auswahl der Seite";
  };
  if (n < 5) return abgelehnt("sie enthält nur " + std::to_string(n) + " von sechs Angaben");
  if (zahlen[0] < 0 || zahlen[0] > 1) return abgelehnt(keineWahl("die Betriebsweise", zahlen[0]));
  if (zahlen[1] < 0 || zahlen[1] > 1) return abgelehnt(keineWahl("der Betrieb", zahlen[1]));
  if (zahlen[2] < 0 || zahlen[2] > 1) return abgelehnt(keineWahl("die Verbrennungsluftzufuhr", zahlen[2]));
  if (zahlen[3] < 0 || zahlen[3] > 2) return abgelehnt(keineWahl("die Lage", zahlen[3]));
  const std::vector<std::uint32_t>& codes = AnordnungsCodes(static_cast<int>(zahlen[2]));
  // The range is tested before the cast to 32 bits; otherwise 4563402752 would shrink to 268435456
  // and pass as a known code.
  if (zahlen[4] <= 0 || zahlen[4] > 0xFFFFFFFFLL ||
      std::find(codes.begin(), codes.end(), static_cast<std::uint32_t>(zahlen[4])) == codes.end())
    return abgelehnt(keineWahl("die Anordnung", zahlen[4]));
  if (n == 6 && (zahlen[5] < 0 || zahlen[5] > 1)) return abgelehnt(keineWahl("der Aufsatz", zahlen[5]));
  VariantenWahl w;
  w.betriebsart = static_cast<int>(zahlen[0]);
  w.nassTrocken = static_cast<int>(zahlen[1]);
  w.zuluft = static_cast<int>(zahlen[2]);
  w.lage = static_cast<int>(zahlen[3]);
  w.code = static_cast<std::uint32_t>(zahlen[4]);
  w.aufsatz = n == 6 ? static_cast<int>(zahlen[5]) : 0;
  return w;
}

// Numbers that are missing leave their fields unchanged, except m_Aufsatz, which is cleared first
// because texts with only five numbers exist. The order of the targets must match
// GetVariantenText.
void CAufBauE::LeseVariante(const std::string& text) {
  m_Aufsatz.m_nWert = 0;
  int z[6] = {0, 0, 0, 0, 0, 0};
  const int n = std::sscanf(text.c_str(), "%d %d %d %d %d %d", &z[0], &z[1], &z[2], &z[3], &z[4], &z[5]);
  CWShort* ziele[6] = {&m_Betriebsart, &m_NassTrocken, &m_Zuluft, &m_Lage, &m_AnordnungsCode, &m_Aufsatz};
  for (int i = 0; i < n && i < 6; ++i) ziele[i]->m_nWert = z[i];
}

std::string CAufBauE::GetVariantenText() const {
  return plat::Format("%d %d %d %d %d %d", m_Betriebsart.m_nWert, m_NassTrocken.m_nWert, m_Zuluft.m_nWert,
                      m_Lage.m_nWert, m_AnordnungsCode.m_nWert, m_Aufsatz.m_nWert);
}

// Only the listed choices and m_GeoH move over; the variant name and the tables stay. The status
// is then set anew, since the check has to judge the new choices.
void CAufBauE::UebernehmeVariante(const CAufBauE& other) {
  m_Betriebsart = other.m_Betriebsart;
  m_NassTrocken = other.m_NassTrocken;
  m_Lage = other.m_Lage;
  m_AnordnungsCode = other.m_AnordnungsCode;
  m_Zuluft = other.m_Zuluft;
  m_Grunddaten.m_GeoH = other.m_Grunddaten.m_GeoH;
  m_nEingabeStatus = fnPlausi(nullptr, nullptr) == 0 ? EINGABE_BESTAETIGT : EINGABE_FEHLER;
}

void CAufBauE::SetVorgabenNachAnordnung() {
  CGrunddaten& gd = m_Grunddaten;
  gd.m_dVorschlagSe = m_Betriebsart.m_nWert != 0 ? 1.2 : 1.5;
  gd.m_dVorschlagSh = 0.5;
  gd.m_dFaktor09 = 0.9;
  if (gd.m_Sh.m_nStatus == CWerte::STATUS_VORSCHLAG) gd.m_Sh.m_dWert = 0.5;
  if (gd.m_Se.m_nStatus == CWerte::STATUS_VORSCHLAG) gd.m_Se.m_dWert = gd.m_dVorschlagSe;
  gd.SelectFall(GetSchachtArt());
}

// Empty means that the setting tables hold only zeros and m_KeineIteration is 0; a single other
// value ends the search.
bool CAufBauE::IsLeer() const {
  if (m_KeineIteration.m_nWert != 0) return false;
  for (const CWShortMatrix& t : m_Einstellung) {
    for (int z = 0; z < t.GetZeilen(); ++z)
      for (int s = 0; s < t.GetSpalten(); ++s)
        if (t.At(z, s).m_nWert != 0) return false;
  }
  return true;
}

// A row outside the table answers 0, so callers may ask for rows beyond the present count.
int CAufBauE::GetAbluftVentil(int zeile) const {
  if (zeile < 0 || zeile >= static_cast<int>(m_AbluftVentil.size())) return 0;
  return m_AbluftVentil[static_cast<std::size_t>(zeile)].m_nWert;
}

int CAufBauE::GetWaermeerzeuger(int zeile) const {
  if (zeile < 0 || zeile >= static_cast<int>(m_AnzWaerme.size())) return 0;
  return m_AnzWaerme[static_cast<std::size_t>(zeile)].m_nWert;
}

// --- copy and comparison -----------------------------------------------------------------------

CAufBauE& CAufBauE::operator=(const CAufBauE& o) {
  // The document link and m_bGleich are left as they are.
  if (this == &o) return *this;
  m_nEingabeStatus = o.m_nEingabeStatus;
  m_Anordnung = o.m_Anordnung;
  m_AlteVariante = o.m_AlteVariante;
  m_AbsSchorn = o.m_AbsSchorn;
  m_Sanierung = o.m_Sanierung;
  m_Aufsatz = o.m_Aufsatz;
  m_AbgasAbluft = o.m_AbgasAbluft;
  m_Hosenstueck = o.m_Hosenstueck;
  m_Komponente = o.m_Komponente;
  m_HosenMarker = o.m_HosenMarker;
  m_AbsVerb = o.m_AbsVerb;
  m_AnzWrz = o.m_AnzWrz;
  m_WrzArt = o.m_WrzArt;
  m_Zuluft = o.m_Zuluft;
  m_Nebenluft = o.m_Nebenluft;
  m_NebenluftOrt = o.m_NebenluftOrt;
  m_Grunddaten = o.m_Grunddaten;
  m_WTauscher = o.m_WTauscher;
  m_Belegungen = o.m_Belegungen;
  // The counts travel with the tables they describe.
  m_nBelegAnz = o.m_nBelegAnz;
  // The counts must be taken over before the tables are rebuilt, and the tables rebuilt before
  // cells are copied; otherwise the indices below would not fit this object's old size.
  m_nPlatzAnz = o.m_nPlatzAnz;
  ErzeugeElementTabellen();
  const int b = m_nBelegAnz;
  const int f2 = 2 * m_nPlatzAnz;
  for (int z = 0; z < b; ++z) {
    const auto i = static_cast<std::size_t>(z);
    m_AnzWaerme[i] = o.m_AnzWaerme[i];
    m_Anschluss[i] = o.m_Anschluss[i];
  }
  for (int z = 0; z < b; ++z) {
    m_AbluftVentil[static_cast<std::size_t>(z)] = o.m_AbluftVentil[static_cast<std::size_t>(z)];
    for (int s = 0; s < f2; ++s) {
      m_GruppeWaerme.At(z, s) = o.m_GruppeWaerme.At(z, s);
      m_GruppeVerb.At(z, s) = o.m_GruppeVerb.At(z, s);
      m_GruppeSchorn.At(z, s) = o.m_GruppeSchorn.At(z, s);
      m_Raum.At(z, s) = o.m_Raum.At(z, s);
      m_Verb2.At(z, s) = o.m_Verb2.At(z, s);
      m_Abschnitte.At(z, s) = o.m_Abschnitte.At(z, s);
    }
  }
  m_VariantenName = o.m_VariantenName;
  m_Betriebsart = o.m_Betriebsart;
  m_NassTrocken = o.m_NassTrocken;
  m_Lage = o.m_Lage;
  m_AnordnungsCode = o.m_AnordnungsCode;
  m_Ueberstroem = o.m_Ueberstroem;
  m_nBauart = o.m_nBauart;
  // Only the numbers of the setting cells are taken over, the other properties stay those of
  // freshly built cells.
  for (int t = 0; t < 6; ++t) {
    for (int z = 0; z < b; ++z)
      for (int s = 0; s < m_nPlatzAnz; ++s) m_Einstellung[t].At(z, s).m_nWert = o.m_Einstellung[t].At(z, s).m_nWert;
  }
  m_KeineIteration = o.m_KeineIteration;
  return *this;
}

bool CAufBauE::operator==(const CAufBauE& o) const {
  // Fields are compared by their numbers, so differences in id, flags or limits do not count.
  auto gleich = [](const CWShort& a, const CWShort& b) { return a.m_nWert == b.m_nWert; };
  bool r = m_VariantenName.m_strWert == o.m_VariantenName.m_strWert && m_nBauart == o.m_nBauart &&
           m_nBelegAnz == o.m_nBelegAnz && m_nPlatzAnz == o.m_nPlatzAnz && m_nEingabeStatus == o.m_nEingabeStatus;
  const CWShort CAufBauE::*werte[] = {
      &CAufBauE::m_AnordnungsCode, &CAufBauE::m_Lage,         &CAufBauE::m_NassTrocken, &CAufBauE::m_Betriebsart,
      &CAufBauE::m_KeineIteration, &CAufBauE::m_Belegungen,   &CAufBauE::m_Ueberstroem, &CAufBauE::m_WTauscher,
      &CAufBauE::m_NebenluftOrt,   &CAufBauE::m_Nebenluft,    &CAufBauE::m_Zuluft,      &CAufBauE::m_WrzArt,
      &CAufBauE::m_AnzWrz,         &CAufBauE::m_AbsVerb,      &CAufBauE::m_HosenMarker, &CAufBauE::m_Komponente,
      &CAufBauE::m_Hosenstueck,    &CAufBauE::m_AbgasAbluft,  &CAufBauE::m_Aufsatz,     &CAufBauE::m_Sanierung,
      &CAufBauE::m_AbsSchorn,      &CAufBauE::m_AlteVariante, &CAufBauE::m_Anordnung};
  for (auto w : werte) r = r && gleich(this->*w, o.*w);
  // Entered only when the counts agree, since the loops index both objects' tables with this
  // object's counts.
  if (r) {
    for (int z = 0; z < m_nBelegAnz && r; ++z) {
      const auto i = static_cast<std::size_t>(z);
      r = gleich(m_AnzWaerme[i], o.m_AnzWaerme[i]) && gleich(m_Anschluss[i], o.m_Anschluss[i]) &&
          gleich(m_AbluftVentil[i], o.m_AbluftVentil[i]);
      for (int s = 0; s < 2 * m_nPlatzAnz && r; ++s) {
        r = gleich(m_GruppeWaerme.At(z, s), o.m_GruppeWaerme.At(z, s)) &&
            gleich(m_GruppeVerb.At(z, s), o.m_GruppeVerb.At(z, s)) &&
            gleich(m_GruppeSchorn.At(z, s), o.m_GruppeSchorn.At(z, s)) && gleich(m_Raum.At(z, s), o.m_Raum.At(z, s)) &&
            gleich(m_Verb2.At(z, s), o.m_Verb2.At(z, s)) && gleich(m_Abschnitte.At(z, s), o.m_Abschnitte.At(z, s));
      }
      for (int t = 0; t < 6 && r; ++t)
        for (int s = 0; s < m_nPlatzAnz && r; ++s) r = gleich(m_Einstellung[t].At(z, s), o.m_Einstellung[t].At(z, s));
    }
  }
  // With m_bGleich at 0 in the left operand the result is false even if all compared values agree,
  // so the comparison is not symmetric.
  return r && m_bGleich != 0;
}

// --- check ---------------------------------------------------------------------------------------

const std::string& CAufBauE::fnGetTopic() const {
  static const std::string topic = "INIT-EINFACH";
  return topic;
}

// The field is recognised by its address and gets the number stored under its key in the topic's
// section, or 0 without an entry. Other fields are left alone.
void CAufBauE::fnGetVorschlag(CWerte* wert) {
  struct Schluessel {
    CWShort CAufBauE::*wert;
    const char* key;
  };
  static const Schluessel kSchluessel[] = {{&CAufBauE::m_Anordnung, "Anordnung"},
                                           {&CAufBauE::m_AbsSchorn, "AbsSchorn"},
                                           {&CAufBauE::m_Sanierung, "Sanierung"},
                                           {&CAufBauE::m_Hosenstueck, "Hosenstueck"},
                                           {&CAufBauE::m_AbsVerb, "AbsVerb"},
                                           {&CAufBauE::m_AnzWrz, "AnzWrz"},
                                           {&CAufBauE::m_Zuluft, "Zuluft"},
                                           {&CAufBauE::m_Nebenluft, "Nebenluft"},
                                           {&CAufBauE::m_NebenluftOrt, "Nebenluft-Ort"}};
  for (const Schluessel& s : kSchluessel) {
    if (wert == &(this->*s.wert)) {
      (this->*s.wert).m_nWert = plat::GetProfileInt(fnGetTopic(), s.key, 0);
      return;
    }
  }
}

// More than a check: it moves rows up and corrects section numbers, so a call can change the
// structure. A single occupancy returns 0 at once and leaves the message untouched.
int CAufBauE::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  if (!IsMehrfachBelegung()) return 0;
  const int b = m_nBelegAnz;
  const int f2 = 2 * m_nPlatzAnz;
  // Close gaps: a filled row moves up into an empty one before it (one pass only).
  for (int z = 0; z + 1 < b; ++z) {
    CWShort& hier = m_AnzWaerme[static_cast<std::size_t>(z)];
    CWShort& naechste = m_AnzWaerme[static_cast<std::size_t>(z + 1)];
    // The connection choice moves with the number of appliances. Counts 2, 0, 1, 3 become 2, 1, 3,
    // 0, because the gap travels down with the loop; 1, 0, 0, 2 becomes 1, 0, 2, 0 in one pass.
    if (hier.m_nWert == 0 && naechste.m_nWert > 0) {
      hier.m_nWert = naechste.m_nWert;
      naechste.m_nWert = 0;
      m_Anschluss[static_cast<std::size_t>(z)].m_nWert = m_Anschluss[static_cast<std::size_t>(z + 1)].m_nWert;
      m_Anschluss[static_cast<std::size_t>(z + 1)].m_nWert = 0;
    }
  }
  std::string text;
  int fehlerZahl = 0;
  int summe = 0;
  for (CWShort& anz : m_AnzWaerme) {
    std::string m;
    int flag = 0;
    anz.CheckLimits(m, fehler, &flag);
    if (flag != 0) {
      ++fehlerZahl;
      if (!m.empty()) {
        text += m;
        // Line breaks separate the messages only when they are gathered as text and no error list
        // is given.
        if (fehler == nullptr) text += "\r\n";
      }
    }
    summe += anz.m_nWert;
  }
  int ergebnis = fehlerZahl;
  // A multiple occupancy needs at least two appliances in total. This case returns 1 without
  // adding a message, and only when the single rows have passed.
  if (fehlerZahl == 0 && summe < 2) ergebnis = 1;
  for (int z = 0; z < b; ++z) {
    const int n = m_AnzWaerme[static_cast<std::size_t>(z)].m_nWert;
    int stuecke = 0;
    // Three appliances give 6 pieces with connection choice 1 and 5 otherwise; a single one gives
    // 1 in both cases.
    if (n > 0) stuecke = (m_Anschluss[static_cast<std::size_t>(z)].m_nWert == 1 && n > 1) ? 2 * n : 2 * n - 1;
    stuecke = std::min(stuecke, f2);
    for (int s = 0; s < f2; ++s) {
      CWShort& zelle = m_Abschnitte.At(z, s);
      // Cells in use are held within 1 to 3 sections. Those beyond the last piece go back to 1, so
      // old entries do not return when an appliance is added later.
      zelle.m_nWert = s < stuecke ? std::clamp(zelle.m_nWert, 1, 3) : 1;
    }
  }
  if (meldung != nullptr) *meldung = text;
  return ergebnis;
}

// --- set-up pages ------------------------------------------------------------------------------

std::unique_ptr<CAufBauE> CAufBauE::ErzeugeArbeitskopie() {
  // This changes the original too, before the copy is made, so that replacing -1 by 0 does not
  // show up as a difference when the two are compared.
  for (CWShort* w : {&m_Komponente, &m_HosenMarker, &m_NebenluftOrt})
    if (w->m_nWert == -1) w->m_nWert = 0;
  auto kopie = std::make_unique<CAufBauE>(*this);
  // The page shows -1 as choice 3, and a set marker as choice 3 of m_Hosenstueck. Both are changed
  // in the copy only; UebernehmeArbeitskopie turns them back for a single occupancy.
  if (kopie->m_AbsVerb.m_nWert == -1) kopie->m_AbsVerb.m_nWert = 3;
  if (kopie->m_HosenMarker.m_nWert != 0) kopie->m_Hosenstueck.m_nWert = 3;
  return kopie;
}

// Takes the edited copy back in fixed steps: compare, switch the document's kind of occupancy,
// translate the page's choices, apply, check. It returns false if there was nothing to take over;
// the copy itself is altered on the way.
bool CAufBauE::UebernehmeArbeitskopie(CAufBauE& kopie, const std::function<void(CAufBauE&)>& anwenden) {
  QueryDocumentFact(DQ_DOKUMENT);
  m_bGleich = 1;
  // A structure that was never confirmed is taken over even without a change, so that it receives
  // a checked status.
  if (kopie == *this && m_nEingabeStatus != EINGABE_NEU) return false;
  // Several occupancies make it multiple, and so does a single occupancy with more than one
  // appliance in its first row.
  const bool mehrfach = kopie.m_Belegungen.m_nWert > 1 || kopie.GetWaermeerzeuger(0) > 1;
  if (mehrfach) {
    // Must be asked before the query below, since afterwards the document already answers for the
    // new kind and the change could no longer be seen.
    if (!IsMehrfachBelegung()) m_bGleich = 0;
    QueryDocumentFact(DQ_MEHRFACHBELEGUNG_SETZEN);
  } else {
    if (IsMehrfachBelegung()) m_bGleich = 0;
    QueryDocumentFact(DQ_EINFACHBELEGUNG_SETZEN);
  }
  // Asked again on purpose: the document may have switched just now, and the translation back
  // applies to the single occupancy only.
  if (!IsMehrfachBelegung()) {
    if (kopie.m_AbsVerb.m_nWert == 3) kopie.m_AbsVerb.m_nWert = -1;
    if (kopie.m_Hosenstueck.m_nWert == 3) {
      kopie.m_Hosenstueck.m_nWert = 2;
      kopie.m_HosenMarker.m_nWert = 1;
    } else {
      kopie.m_HosenMarker.m_nWert = 0;
    }
  }
  // A caller's own function replaces the assignment completely, so it has to bring the values into
  // this object; the lines below read them from here.
  if (anwenden)
    anwenden(kopie);
  else
    *this = kopie;
  // A positive-pressure installation has no secondary-air device.
  if (m_Betriebsart.m_nWert != 0) m_Nebenluft.m_nWert = 0;
  // Comes last because the check depends on the values and the document kind just taken over, and
  // it replaces the status copied along with them.
  m_nEingabeStatus = fnPlausi(nullptr, nullptr) == 0 ? EINGABE_BESTAETIGT : EINGABE_FEHLER;
  return true;
}

// --- navigator -------------------------------------------------------------------------------------

void CAufBauE::FuelleNavigator(std::intptr_t eltern, bool elternHatKinder, const std::function<bool(int)>& hatKind,
                               bool unbeschraenkt) {
  const int bild = m_nEingabeStatus;
  // Skips an entry whose kind is already present according to hatKind, so refilling the tree adds
  // no duplicate. Without that function the entry is always added.
  auto neu = [&](unsigned text, int art) {
    if (hatKind && hatKind(art)) return;
    FuegeNavigatorEintragHinzu(eltern, LoadString(text), bild, this, art);
  };
  if (!elternHatKinder) FuegeNavigatorEintragHinzu(eltern, LoadString(10728), bild, this, NAV_BELEGUNG);
  if (IsMehrfachBelegung()) {
    neu(10729, NAV_GRUPPEN);
    neu(10862, NAV_ANZ_VERB);
    if (unbeschraenkt) FuegeNavigatorEintragHinzu(eltern, LoadString(10969), bild, this, NAV_NACHWEIS);
  } else {
    FuegeNavigatorEintragHinzu(eltern, LoadString(10861), bild, this, NAV_KOMPONENTEN);
  }
}

// --- archive ---------------------------------------------------------------------------------------

void CAufBauE::KonvertiereAlteVariante() {
  // Derives today's choices from the two numbers older documents stored. Arrangement 2 with old
  // variant 1, for example, gives operating mode 1, code 0x20010130, supply 1 and position 0. An
  // unknown old variant keeps the arrangement code it finds.
  m_VariantenName.m_strWert.clear();
  const int anordnung = m_Anordnung.m_nWert;
  m_Betriebsart.m_nWert = anordnung == 2 ? 1 : 0;
  m_NassTrocken.m_nWert = anordnung != 0 ? 1 : 0;
  auto setze = [this](std::uint32_t code, int zuluft, int lage) {
    SetAnordnung(code);
    // A supply of -1 means that the value already loaded from the file stays.
    if (zuluft >= 0) m_Zuluft.m_nWert = zuluft;
    m_Lage.m_nWert = lage;
  };
  if (anordnung == 2) {
    switch (m_AlteVariante.m_nWert) {
      case 0: setze(0x10000120, 0, 0); break;
      case 1: setze(0x20010130, 1, 0); break;
      case 2: setze(0x10000000, 0, 1); break;
      case 3: setze(0x20010000, 1, 1); break;
      case 4: setze(0x20001130, 1, 0); break;
      case 5: setze(0x10000000, 0, 0); break;
      default: break;
    }
  } else {
    // m_Sanierung selects the code for old variants 0 to 3 here; variant 4 has a fixed code.
    const std::uint32_t x = m_Sanierung.m_nWert != 0 ? 0x10000110 : 0x10000000;
    switch (m_AlteVariante.m_nWert) {
      case 0: setze(x, -1, 0); break;
      case 1: setze(x, -1, 2); break;
      case 2:
      case 3: setze(x, -1, 1); break;
      case 4: setze(0x10000120, -1, 0); break;
      default: break;
    }
  }
}

// The order is the file layout, so a new field may only be added behind a version test. Fields an
// older file lacks keep the value they had before loading.
void CAufBauE::SerializeAnordnung(plat::Archive& ar) {
  m_Anordnung.Serialize(ar);
  m_Anordnung.Serialize(ar);  // stored twice by every version
  m_AlteVariante.Serialize(ar);
  m_AbsSchorn.Serialize(ar);
  m_Sanierung.Serialize(ar);
  if (DokumentVersionAb(ar, 9)) m_Aufsatz.Serialize(ar);
  m_Hosenstueck.Serialize(ar);
  m_AbsVerb.Serialize(ar);
  if (DokumentVersionAb(ar, 16)) m_Komponente.Serialize(ar);
  if (DokumentVersionAb(ar, 29)) m_HosenMarker.Serialize(ar);
  m_AnzWrz.Serialize(ar);
  m_WrzArt.Serialize(ar);
  m_Zuluft.Serialize(ar);
  m_Nebenluft.Serialize(ar);
  m_NebenluftOrt.Serialize(ar);
  if (ar.IsLoading()) {
    // The counts decide how many modules are built before their records are read: each must
    // be within the structure's limits and leave room in the file for the records it asks for.
    // Summed in 64 bits: a damaged count may be near the int range before it is checked.
    const std::int64_t verb = std::int64_t{std::max<int>(m_AbsVerb.m_nWert, 0)} +
                              2 * std::int64_t{std::clamp<int>(m_AnzWrz.m_nWert, 0, 2 * MAX_PLAETZE)} + 1;
    // Negative counts such as the -1 used for m_AbsVerb are treated as 0. In the sum above each
    // appliance adds two pieces, plus one: m_AbsVerb 2 and m_AnzWrz 3 give 2 + 6 + 1 = 9.
    ar.CheckCount(std::max<int>(m_AbsSchorn.m_nWert, 0), MAX_ABSCHNITTE, MIN_MODUL_BYTES, "Schornsteinabschnitte");
    ar.CheckCount(std::max<int>(m_AbsVerb.m_nWert, 0), MAX_ABSCHNITTE, 0, "Verbindungsstücke");
    ar.CheckCount(verb, MAX_ABSCHNITTE + 4 * MAX_PLAETZE + 1, MIN_MODUL_BYTES, "Verbindungsstücke");
  }
}

// The two counts stand first because they determine how many records follow. On loading, the
// tables are rebuilt to that size before the first cell is read.
void CAufBauE::SerializeElemente(plat::Archive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(m_nBelegAnz) << static_cast<std::int32_t>(m_nPlatzAnz);
  } else {
    const int b = LiesAnzahl(ar, MAX_BELEGUNGEN);
    const int f = LiesAnzahl(ar, MAX_PLAETZE);
    SetzeAnzahlen(b, f);
  }
  const int b = m_nBelegAnz;
  const int f2 = 2 * m_nPlatzAnz;
  m_Belegungen.Serialize(ar);
  for (CWShort& v : m_AnzWaerme) v.Serialize(ar);
  for (int z = 0; z < b; ++z) {
    for (int s = 0; s < f2; ++s) {
      m_GruppeWaerme.At(z, s).Serialize(ar);
      m_GruppeVerb.At(z, s).Serialize(ar);
      m_GruppeSchorn.At(z, s).Serialize(ar);
      m_Raum.At(z, s).Serialize(ar);
      m_Abschnitte.At(z, s).Serialize(ar);
    }
  }
  for (int z = 0; z < b; ++z) {
    m_Anschluss[static_cast<std::size_t>(z)].Serialize(ar);
    for (int s = 0; s < f2; ++s) {
      m_Verb2.At(z, s).Serialize(ar);
      m_GruppeVerb.At(z, s).Serialize(ar);  // the connecting-piece group is stored a second time
    }
  }
  m_AbgasAbluft.Serialize(ar);
  for (CWShort& v : m_AbluftVentil) v.Serialize(ar);
}

// Reads and writes in one fixed sequence, with the version tests deciding which blocks exist. The
// arrangement comes first, as KonvertiereAlteVariante later needs its values.
void CAufBauE::Serialize(plat::Archive& ar) {
  SerializeAnordnung(ar);
  // The hook takes the place of the normal call, so it must move the archive on by exactly the
  // ground data's record.
  if (const auto& f = GrunddatenArchivHook())
    f(m_Grunddaten, ar);
  else
    m_Grunddaten.Serialize(ar);
  LiesOderSchreib(ar, m_nEingabeStatus);
  if (DokumentVersionAb(ar, 97)) {
    SerializeElemente(ar);
  } else {
    // Older layout: always five rows of five places.
    SetzeAnzahlen(5, 5);
    const int v = DokumentVersion(ar);
    if (v >= 4) {
      m_Belegungen.Serialize(ar);
      for (CWShort& n : m_AnzWaerme) n.Serialize(ar);
    }
    // These blocks exist only for a multiple occupancy, so the document must already know its kind
    // at this point; a wrong answer would shift all later reads.
    if (v >= 7 && IsMehrfachBelegung()) {
      // Gives 5 columns for versions below 13 and 9 after that. The tables have 10 columns, so the
      // remaining ones keep the defaults from SetzeAnzahlen.
      const int spalten = 2 * (v < 13 ? 3 : 5) - 1;
      for (int z = 0; z < 5; ++z) {
        for (int s = 0; s < spalten; ++s) {
          m_GruppeWaerme.At(z, s).Serialize(ar);
          m_GruppeVerb.At(z, s).Serialize(ar);
          m_GruppeSchorn.At(z, s).Serialize(ar);
          m_Raum.At(z, s).Serialize(ar);
          if (v >= 76) m_Abschnitte.At(z, s).Serialize(ar);
        }
      }
      if (v >= 15) {
        for (int z = 0; z < 5; ++z) {
          // The record is read and dropped only to move the archive on to the next field.
          CWShort reserve;
          reserve.Serialize(ar);
          m_Anschluss[static_cast<std::size_t>(z)].Serialize(ar);
          for (int s = 0; s < spalten; ++s) m_Verb2.At(z, s).Serialize(ar);
        }
      }
    }
    if (v >= 24) {
      m_AbgasAbluft.Serialize(ar);
      for (CWShort& n : m_AbluftVentil) n.Serialize(ar);
    }
  }
  if (DokumentVersionAb(ar, 30)) m_WTauscher.Serialize(ar);
  // Versions before 54 hold no variant fields, so these are derived from what was read above;
  // newer files deliver them directly.
  if (!DokumentVersionAb(ar, 54)) {
    KonvertiereAlteVariante();
  } else {
    m_VariantenName.Serialize(ar);
    m_Betriebsart.Serialize(ar);
    m_NassTrocken.Serialize(ar);
    m_Lage.Serialize(ar);
    m_AnordnungsCode.Serialize(ar);
  }
  if (DokumentVersionAb(ar, 85)) m_Ueberstroem.Serialize(ar);
  // The values are stored place by place, with the cells of the setting tables side by side, not
  // table by table.
  if (DokumentVersionAb(ar, 113)) {
    for (int z = 0; z < m_nBelegAnz; ++z)
      for (int s = 0; s < m_nPlatzAnz; ++s)
        for (CWShortMatrix& t : m_Einstellung) t.At(z, s).Serialize(ar);
  }
  if (DokumentVersionAb(ar, 114)) m_KeineIteration.Serialize(ar);
}
