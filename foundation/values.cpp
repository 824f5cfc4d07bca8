/*
 * Turns typed values into field text and back, checks them against limits, serializes them and
 * remembers earlier texts. The kinds share CWerte for the field description, the undo ring and the
 * tail of the record, and add their own number or text. SetText first pushes the old text of a
 * modified field, then takes the new one. For doubles, GetText and SetText convert between
 * internal and display unit and share m_dAnzeige, by which SetText tells whether the number
 * changed. Undo size and history cursor are common to all values.
 */
#include "foundation/values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "foundation/units.h"
#include "foundation/value_context.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// -1 until the first value reads [Global] "UndoSize".
int g_nUndoSize = -1;
// One history cursor for all values (the history dialog shows one value at a time).
int g_nHistoryCursor = -1;

// A settings file with an absurd ring size must not make every value allocate a huge ring.
constexpr int kMaxUndoSize = 1000;

const std::string& Dezimaltrenner() { return GetDecimalSeparator(); }

// First occurrence of `from` in `text` replaced by `to`.
void ErstesErsetzen(std::string& text, const std::string& from, const std::string& to) {
  // An empty `from` would be found at position 0 and insert `to` in front of the text.
  if (from.empty() || from == to) return;
  std::size_t pos = text.find(from);
  if (pos != std::string::npos) text.replace(pos, from.size(), to);
}

// Decimals shown for a unit key. The count is never 0: CWDouble::GetText strips trailing zeros and
// relies on the separator to stop it, otherwise "100" would become "1".
int Nachkommastellen(std::uint16_t key) {
  switch (key) {
    case 0x102:
    case 0x103:
    case 0x200:
    case 0x202:
    case 0x203:
    case 0x303:
    case 0x305:
    case 0x403:
    case 0x503:
    case 0x600:
    case 0x700: return 1;
    case 0x100:
    case 0x101:
    case 0x201:
    case 0x300:
    case 0x401:
    case 0x402:
    case 0x502:
    case EH_GELD: return 2;
    case 0x301:
    case 0x501:
    case 0x504: return 3;
    case 0x302:
    case 0x304:
    case 0x500:
    case 0x800: return 4;
    case 0x400: return 5;
    default: return 6;
  }
}

// Number as "%f" prints it and reads it back (six decimals).
double AufSechsStellen(double d) { return plat::AtoF(plat::FormatFixed(d, 6)); }

// Truncation toward zero that saturates instead of overflowing (typed text may hold anything).
std::int32_t AbschneidenInt32(double d) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  // Otherwise -3.9 gives -3 and 1e12 gives 2147483647.
  if (std::isnan(d)) return 0;
  if (d >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (d <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(d);
}

// F of the input-limit mode: extended limits widen the range by ten.
double GrenzenFaktor() { return GetInputLimitMode() == GRENZEN_ERWEITERT ? 10.0 : 1.0; }

// Limits widened by F away from the range: a positive lower limit is divided, a negative one
// multiplied; the upper limit the other way round.
double UntereGrenze(double min, double f) { return min >= 0 ? min / f : min * f; }
// With f = 10 a maximum of 100 becomes 1000 and one of -5 becomes -0.5; minima of 5 and -20 become
// 0.5 and -200.
double ObereGrenze(double max, double f) { return max >= 0 ? max * f : max / f; }

}  // namespace

// --- CWerte -------------------------------------------------------------------------------------

CWerte::CWerte() { m_Undo.resize(static_cast<std::size_t>(std::max(GetUndoSize(), 0))); }

// The link is copied here because the assignment leaves it out; m_bModified starts at 0 in the
// copy.
CWerte::CWerte(const CWerte& other) : CObject(other), m_pRechenstand(other.m_pRechenstand) { *this = other; }

CWerte& CWerte::operator=(const CWerte& other) {
  if (this == &other) return *this;
  m_nID = other.m_nID;
  m_nHelpID = other.m_nHelpID;
  m_nPromptID = other.m_nPromptID;
  m_nFlags = other.m_nFlags;
  m_nEingabeArt = other.m_nEingabeArt;
  m_nStatus = other.m_nStatus;
  m_nEinheitLabel = other.m_nEinheitLabel;
  m_nEinheit = other.m_nEinheit;
  m_nEinheitIntern = other.m_nEinheitIntern;
  m_nGrenzMeldung = other.m_nGrenzMeldung;
  m_dMin = other.m_dMin;
  m_dMax = other.m_dMax;
  m_bCheckGleich = other.m_bCheckGleich;
  m_bGespeichert = other.m_bGespeichert;
  // Ring and position travel together, since the position is an index into this ring, whose size
  // may differ from the target's.
  m_nUndoPos = other.m_nUndoPos;
  m_Undo = other.m_Undo;
  // The modified flag belongs to the edit that changed this object, not to the source.
  return *this;
}

CWerte::~CWerte() = default;

// Sets the description of the field only; number or text, undo ring, modified flag and calculation
// link stay as they are.
void CWerte::Init(std::uint16_t nID, std::uint16_t nHelpID, std::uint16_t nPromptID, std::uint16_t nFlags,
                  std::uint16_t nEingabeArt, std::uint16_t nEinheit, std::uint16_t nEinheitIntern,
                  std::uint16_t nEinheitLabel, std::int16_t nStatus, std::uint16_t nGrenzMeldung, double dMin,
                  double dMax, int bCheckGleich) {
  m_nID = nID;
  m_nHelpID = nHelpID;
  m_nPromptID = nPromptID;
  m_nFlags = nFlags;
  m_nEingabeArt = nEingabeArt;
  m_nEinheit = nEinheit;
  m_nEinheitIntern = nEinheitIntern;
  m_nEinheitLabel = nEinheitLabel;
  m_nStatus = nStatus;
  m_nGrenzMeldung = nGrenzMeldung;
  m_dMin = dMin;
  m_dMax = dMax;
  m_bCheckGleich = bCheckGleich;
}

std::string CWerte::GetEinheitName() const { return EinheitListe().GetEinheitName(m_nEinheit); }

int CWerte::GetUndoSize() {
  if (g_nUndoSize < 0) {
    double n = plat::AtoF(plat::GetProfileString("Global", "UndoSize", "0"));
    // Written as a negation so that NaN becomes 0 as well as negative numbers. The cap below is
    // applied before the cast, so a huge setting cannot overflow the int.
    if (!(n > 0)) n = 0;
    g_nUndoSize = static_cast<int>(std::min(n, static_cast<double>(kMaxUndoSize)));
  }
  return g_nUndoSize;
}

void CWerte::SetUndoSizeForTest(int n) { g_nUndoSize = std::clamp(n, 0, kMaxUndoSize); }
void CWerte::ResetUndoSizeForTest() { g_nUndoSize = -1; }

bool CWerte::CanUndo() const { return !m_Undo.empty() && m_nUndoPos >= 0; }

// Steps back through the ring without changing it, so the history still holds every entry. On
// failure `text` keeps its content.
bool CWerte::Undo(std::string& text) {
  if (m_nUndoPos < 0 || m_nUndoPos >= static_cast<int>(m_Undo.size())) {
    QMessageBeep(-1);
    return false;
  }
  text = m_Undo[static_cast<std::size_t>(m_nUndoPos)].m_strText;
  --m_nUndoPos;
  return true;
}

void CWerte::PushUndo(const std::string& text) {
  const std::size_t n = m_Undo.size();
  // Repeating the newest text adds nothing and leaves the undo position where it was.
  if (n == 0 || m_Undo[n - 1].m_strText == text) return;
  // Shifts everything one place down and drops the oldest: a, b, c with d pushed becomes b, c, d,
  // and the position returns to 2.
  for (std::size_t i = 0; i + 1 < n; ++i) m_Undo[i].m_strText = std::move(m_Undo[i + 1].m_strText);
  m_Undo[n - 1].m_strText = text;
  m_nUndoPos = static_cast<std::int32_t>(n) - 1;
}

bool CWerte::GetHistoryEntry(std::string& text, bool restart) {
  // The first call for a value must restart, as the cursor may still stand where another value
  // left it. It is separate from m_nUndoPos, so browsing uses up no undo step.
  if (restart) g_nHistoryCursor = static_cast<int>(m_Undo.size()) - 1;
  if (g_nHistoryCursor < 0 || g_nHistoryCursor >= static_cast<int>(m_Undo.size())) {
    text.clear();
    return false;
  }
  text = m_Undo[static_cast<std::size_t>(g_nHistoryCursor)].m_strText;
  --g_nHistoryCursor;
  return true;
}

void CWerte::SerializeCommon(plat::Archive& ar) {
  if (plat::ArchiveVisitor* besucher = ar.Visitor()) besucher->Visit(this, typeid(CWerte));
  if (ar.IsStoring()) {
    // The order is the record format; the reading branch must match it field by field.
    ar << m_nStatus << m_nEinheit << m_bGespeichert;
  } else {
    ar >> m_nStatus >> m_nEinheit >> m_bGespeichert;
  }
}

void CWerte::PushModifiedText() {
  if (!m_bModified) return;
  // Must run before the new content is stored, because GetText renders the current one. Clearing
  // the flag afterwards keeps one edit from being pushed twice.
  PushUndo(GetText(false));
  m_bModified = 0;
}

// --- CWDouble -----------------------------------------------------------------------------------

CWDouble& CWDouble::operator=(const CWDouble& other) {
  CWerte::operator=(other);
  m_dWert = other.m_dWert;
  m_dAnzeige = other.m_dAnzeige;
  return *this;
}

void CWDouble::GetText(std::string& text, bool intern) {
  double zahl;
  std::uint16_t key;
  if (m_nEinheit == m_nEinheitIntern || intern) {
    zahl = m_dWert;
    key = m_nEinheitIntern;
  } else {
    zahl = EinheitListe().Convert(m_dWert, m_nEinheitIntern, m_nEinheit);
    key = m_nEinheit;
  }
  // Set before the "*" return, so that SetText has a number to compare with even when none was
  // shown. It is the unrounded number, not the one in the text.
  m_dAnzeige = zahl;
  if (m_nStatus == STATUS_BERECHNET && !DokumentBerechnet()) {
    text = "*";
    return;
  }
  text = plat::FormatFixed(zahl, Nachkommastellen(key));
  const std::string& sep = Dezimaltrenner();
  ErstesErsetzen(text, ".", sep);
  // Money keeps its two decimals ("12.50"); elsewhere "20.0" shrinks to "20." and the next step
  // removes the separator left at the end.
  if (m_nEinheit != EH_GELD) {
    while (!text.empty() && text.back() == '0') text.pop_back();
  }
  if (!sep.empty() && text.size() >= sep.size() && text.compare(text.size() - sep.size(), sep.size(), sep) == 0)
    text.erase(text.size() - sep.size());
  // Proposals and computed values carry the mark behind the number, as in "20*".
  if (m_nStatus != 0) text += '*';
}

void CWDouble::SetText(const std::string& text) {
  PushModifiedText();
  std::string t = text;
  ErstesErsetzen(t, Dezimaltrenner(), ".");
  const double zahl = plat::AtoF(t);
  // Compared before m_dAnzeige is overwritten; typing the same number again leaves the calculation
  // valid.
  if (zahl != m_dAnzeige) VerwirfBerechnung();
  m_dAnzeige = zahl;
  m_dWert = m_nEinheit != m_nEinheitIntern ? EinheitListe().Convert(zahl, m_nEinheit, m_nEinheitIntern) : zahl;
}

void CWDouble::CheckLimits(std::string& meldung, CFehlerListe* fehler, int* fehlerFlag) {
  meldung.clear();
  // Equal limits mean that no range is set, unless m_bCheckGleich asks for the check.
  if ((m_dMin == m_dMax && !m_bCheckGleich) || m_nStatus == STATUS_BERECHNET || GetInputLimitMode() == GRENZEN_KEINE)
    return;
  // Rounds the members themselves, so the value changes too. Without it 0.1 + 0.2 would exceed an
  // upper limit of 0.3 by binary noise.
  m_dWert = AufSechsStellen(m_dWert);
  m_dMin = AufSechsStellen(m_dMin);
  m_dMax = AufSechsStellen(m_dMax);
  const double f = GrenzenFaktor();
  if (UntereGrenze(m_dMin, f) <= m_dWert && m_dWert <= ObereGrenze(m_dMax, f)) return;
  // Without a message id a violation goes unreported: no text, no list entry, no flag.
  if (m_nGrenzMeldung == 0) return;
  // The message names the limits in the display unit and without the widening factor: a maximum of
  // 100 is reported as 100 even when 1000 is accepted.
  double min = m_dMin, max = m_dMax;
  if (m_nEinheit != m_nEinheitIntern) {
    min = EinheitListe().Convert(min, m_nEinheitIntern, m_nEinheit);
    max = EinheitListe().Convert(max, m_nEinheitIntern, m_nEinheit);
  }
  meldung = FormatString(m_nGrenzMeldung, {min, max});
  meldung += ' ';
  meldung += GetEinheitName();
  if (fehler) fehler->push_back(m_nID);
  meldung += "\r\n";
  if (fehlerFlag) *fehlerFlag = 1;
}

// The number comes first, then the common tail. Limits, ids, undo ring and m_dAnzeige are not part
// of the record.
void CWDouble::Serialize(plat::Archive& ar) {
  if (ar.IsStoring())
    ar << m_dWert;
  else
    ar >> m_dWert;
  SerializeCommon(ar);
}

void CWDouble::GetShortText(std::string& text, bool blankForZero) {
  // Tests the internal number, not the displayed one.
  if (blankForZero && m_dWert == 0.0) {
    text.clear();
    return;
  }
  const std::string& sep = Dezimaltrenner();
  // Going through the display text applies the unit conversion and the unit's own decimals before
  // the four-decimal rounding.
  std::string anzeige = GetText(false);
  ErstesErsetzen(anzeige, sep, ".");
  double zahl = plat::AtoF(anzeige);
  // Pushes the fifth decimal away from zero before rounding: 1.23452 becomes 1.23456 and is shown
  // as 1.2346.
  zahl += zahl >= 0 ? 0.00004 : -0.00004;
  text = plat::FormatFixed(zahl, 4);
  // Blanks instead of trailing zeros keep the four-decimal width, so columns stay aligned.
  std::size_t ende = text.size();
  while (ende > 0 && text[ende - 1] == '0' && text.find('.') < ende - 1) text[--ende] = ' ';
  // A whole number loses its point too: "3.0000" ends as "3" and five blanks.
  if (ende > 0 && text[ende - 1] == '.') text[--ende] = ' ';
  ErstesErsetzen(text, ".", sep);
}

// --- CWShort ------------------------------------------------------------------------------------

CWShort& CWShort::operator=(const CWShort& other) {
  CWerte::operator=(other);
  m_nWert = other.m_nWert;
  return *this;
}

void CWShort::GetText(std::string& text, bool /*intern*/) { text = plat::Format("%d", m_nWert); }

void CWShort::SetText(const std::string& text) {
  PushModifiedText();
  // Decimals are cut, not rounded: "7.9" gives 7.
  m_nWert = AbschneidenInt32(plat::AtoF(text));
}

void CWShort::CheckLimits(std::string& meldung, CFehlerListe* fehler, int* fehlerFlag) {
  meldung.clear();
  if ((m_dMin == m_dMax && !m_bCheckGleich) || m_nStatus == STATUS_BERECHNET || GetInputLimitMode() == GRENZEN_KEINE)
    return;
  const double f = GrenzenFaktor();
  // Widened limits are cut to whole numbers: a minimum of 5 divided by 10 is 0.5 and becomes 0, so
  // 0 is accepted.
  const double unten = std::trunc(UntereGrenze(m_dMin, f));
  const double oben = std::trunc(ObereGrenze(m_dMax, f));
  if (unten <= m_nWert && m_nWert <= oben) return;
  if (m_nGrenzMeldung == 0) return;
  meldung = FormatString(m_nGrenzMeldung, {m_dMin, m_dMax});
  meldung += ' ';
  meldung += GetEinheitName();
  // Unlike for doubles, the line end is added only when the caller collects the failing ids.
  if (fehler) {
    fehler->push_back(m_nID);
    meldung += "\r\n";
  }
  if (fehlerFlag) *fehlerFlag = 1;
}

void CWShort::Serialize(plat::Archive& ar) {
  if (ar.IsStoring())
    ar << m_nWert;
  else
    ar >> m_nWert;
  SerializeCommon(ar);
}

void CWShort::GetShortText(std::string& text, bool blankForZero) {
  // The temporary has no units, status 0 and no calculation link, so the number is formatted
  // without conversion or "*".
  CWDouble d;
  d.m_dWert = m_nWert;
  d.GetShortText(text, blankForZero);
}

// --- CWString -----------------------------------------------------------------------------------

CWString& CWString::operator=(const CWString& other) {
  CWerte::operator=(other);
  m_strWert = other.m_strWert;
  return *this;
}

void CWString::GetText(std::string& text, bool /*intern*/) { text = m_strWert; }

void CWString::SetText(const std::string& text) {
  // Saves the old text first; the next line overwrites it.
  PushModifiedText();
  m_strWert = text;
}

// Texts have no limits; list and flag stay untouched.
void CWString::CheckLimits(std::string& meldung, CFehlerListe* /*fehler*/, int* /*fehlerFlag*/) { meldung.clear(); }

void CWString::Serialize(plat::Archive& ar) {
  if (ar.IsStoring())
    ar << m_strWert;
  else
    ar >> m_strWert;
  SerializeCommon(ar);
}
