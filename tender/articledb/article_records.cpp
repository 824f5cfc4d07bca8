/*
 * Gives the catalogue records their starting values, copy rules and display texts, and takes apart
 * or edits the special strings whose parts are separated by "|". The special-string helpers are
 * stateless: they find a part by counting bars, so a part has to stay free of "|" for the ones
 * behind it to be found. The text that a system builds for display also serves as the key by which
 * a system list finds its number again.
 */
#include "tender/articledb/article_records.h"

#include <cmath>

#include "foundation/helpers.h"
#include "foundation/units.h"
#include "platform/text/text.h"

namespace {

// Control and message ids of the ten dimension fields of the article editor.
struct MaszFeld {
  std::uint16_t ctrl;
  std::uint16_t meldung;
};
// Entry i belongs to m_M[i]. The last four entries reuse the message ids of entries three to six
// (1031, 1034, 1037, 1040), so a message id alone does not tell which field is meant.
constexpr MaszFeld kMaszFelder[CMaszWerte::kAnzahl] = {
    {1024, 1025}, {1027, 1028}, {1030, 1031}, {1033, 1034}, {1036, 1037},
    {1039, 1040}, {1431, 1031}, {1432, 1034}, {1433, 1037}, {1434, 1040},
};

// Position of the n-th "|" (1-based) or npos.
std::size_t NthBar(const std::string& s, int n) {
  std::size_t pos = std::string::npos;
  for (int i = 0; i < n; ++i) {
    // The search starts at 0 only on the first pass and afterwards one behind the last hit;
    // without the + 1 the same bar would be found again.
    pos = s.find('|', pos == std::string::npos ? 0 : pos + 1);
    if (pos == std::string::npos) return pos;
  }
  return pos;
}

// Text after bar `from` up to bar `from`+1 (or the end).
std::string Between(const std::string& s, int from) {
  // With "U|4711|Bogen" and `from` 1, a is 1 and b is 6, so four characters from position 2 are
  // taken: "4711". A missing bar `from` gives an empty text.
  const std::size_t a = NthBar(s, from);
  if (a == std::string::npos) return {};
  const std::size_t b = s.find('|', a + 1);
  return s.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

}  // namespace

// 10.00 euro give 19.5583 and thus 19.56 DM. The rate keeps its single-precision value; only the
// multiplication is done in double.
double EuroToDM(double euro) { return RoundTo(euro * static_cast<double>(kDMProEuro), 100); }

// --- CMaszWerte / CMaszNamen ---------------------------------------------------------------------

CMaszWerte::CMaszWerte() {
  for (int i = 0; i < kAnzahl; ++i)
    m_M[i].Init(kMaszFelder[i].ctrl, 0, kMaszFelder[i].meldung, 0, CWerte::EING_DOUBLE, EH_MM, EH_MM, 0, 0, 0,
                0.0, 0.0);
}

CMaszNamen::CMaszNamen() : m_Bezeich("---") {
  for (int i = 0; i < kAnzahl; ++i) m_M[i] = CQUARNString(("Maß " + std::to_string(i + 1)).c_str());
}

CMaszNamen::~CMaszNamen() {
  m_ZuordNr = 0;
  // This applies the strings' own unary operator ~ and is not a destructor call; the members are
  // still destroyed after this body.
  ~m_Bezeich;
  for (CQUARNString& label : m_M) ~label;
}

// --- CZVArtikel ----------------------------------------------------------------------------------

CZVArtikel::CZVArtikel(const CZVArtikel& other)
    : m_ArtNr(other.m_ArtNr),
      m_IdentNr(other.m_IdentNr),
      m_SysNr(other.m_SysNr),
      m_Match(other.m_Match),
      m_Durchm(other.m_Durchm),
      m_Sort(other.m_Sort),
      m_ArtBez1(other.m_ArtBez1),
      m_ArtBez2(other.m_ArtBez2),
      m_ArtGr(other.m_ArtGr),
      m_ME(other.m_ME),
      m_PE(other.m_PE),
      m_PreisDM(other.m_PreisDM),
      m_PreisEuro(other.m_PreisEuro),
      m_Zusatz(other.m_Zusatz),
      m_Gewicht(other.m_Gewicht),
      m_nFrei1(other.m_nFrei1),
      m_nFrei2(other.m_nFrei2),
      m_FreiText(other.m_FreiText),
      m_dFrei(other.m_dFrei) {}

// The unique_ptr member rules out a defaulted copy, so this list and that of the copy constructor
// are kept by hand: a new member that is to be copied must be added to both.
CZVArtikel& CZVArtikel::operator=(const CZVArtikel& other) {
  if (this == &other) return *this;
  m_ArtNr = other.m_ArtNr;
  m_IdentNr = other.m_IdentNr;
  m_SysNr = other.m_SysNr;
  m_Match = other.m_Match;
  m_Durchm = other.m_Durchm;
  m_Sort = other.m_Sort;
  m_ArtBez1 = other.m_ArtBez1;
  m_ArtBez2 = other.m_ArtBez2;
  m_ArtGr = other.m_ArtGr;
  m_ME = other.m_ME;
  m_PE = other.m_PE;
  m_PreisDM = other.m_PreisDM;
  m_PreisEuro = other.m_PreisEuro;
  m_Zusatz = other.m_Zusatz;
  m_Gewicht = other.m_Gewicht;
  m_nFrei1 = other.m_nFrei1;
  m_nFrei2 = other.m_nFrei2;
  m_FreiText = other.m_FreiText;
  m_dFrei = other.m_dFrei;
  return *this;
}

void CZVArtikel::Info(std::string& out) const {
  out = plat::Format("%s %5d %-12s", m_ArtNr.Traditional(), m_Durchm, m_Match.Traditional());
}

void CZVArtikel::FlagsFromSpecial(const std::string& special, std::string& out) {
  const std::size_t bar = special.find('|');
  // "U|4711" gives "U", but "U|" gives an empty text.
  out = (bar == std::string::npos || bar + 1 == special.size()) ? std::string() : special.substr(0, bar);
}

void CZVArtikel::ArtNrFromSpecial(const std::string& special, std::string& out) { out = Between(special, 1); }

void CZVArtikel::BezeichFromSpecial(const std::string& special, std::string& out) { out = Between(special, 2); }

bool CZVArtikel::DxfTextFromSpecial(const std::string& special, std::string& out) {
  out.clear();
  const std::size_t bar = NthBar(special, 3);
  if (bar == std::string::npos || bar + 1 >= special.size()) return false;
  out = special.substr(bar + 1);
  return true;
}

// An empty string counts as enabled; the test for it also keeps special[0] from being read when
// there is no character.
bool CZVArtikel::SpecialEnabled(const std::string& special) { return special.empty() || special[0] != 'X'; }

void CZVArtikel::SpecialEnable(std::string& special, bool enable) {
  if (special.empty()) return;
  if (enable) {
    // The earlier flag is not remembered: a leading "A" becomes "X" when disabled and "U" when
    // enabled again.
    if (special[0] == 'X') special[0] = 'U';
  } else if (special[0] != 'X') {
    special[0] = 'X';
  }
}

void CZVArtikel::ExchangeDXF(std::string& special, const std::string& dxf) {
  const std::size_t bar = NthBar(special, 3);
  if (bar == std::string::npos || bar + 1 >= special.size()) return;
  // Everything behind the third bar is replaced, further bars included. After an exchange with an
  // empty `dxf` nothing follows that bar, so later exchanges leave the string unchanged.
  special.replace(bar + 1, std::string::npos, dxf);
}

// --- CSystem -------------------------------------------------------------------------------------

CSystem::~CSystem() {
  ~m_Herst;
  ~m_Bezeich;
}

void CSystem::Text(std::string& out, int flag) const {
  if (flag)
    out = plat::Format("%3d: %s (%s)", m_SysNr, m_Bezeich.Traditional(), m_Herst.Traditional());
  else
    out = plat::Format("%s %s", m_Herst.Traditional(), m_Bezeich.Traditional());
}

int CSystemVector::FindSysNr(const std::string& text) const {
  // Text(0) is manufacturer, blank, name; changing that format changes what callers must pass
  // here. If two systems share the text, the earlier one in the list wins.
  for (const CSystem& system : *this)
    if (system.Text(0) == text) return system.m_SysNr;
  return -1;
}
