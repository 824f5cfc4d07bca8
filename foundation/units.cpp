/*
 * Converts numbers between physical units by evaluating small postfix formulas from a built-in
 * table. A unit key holds the quantity in its high byte and the unit's index within that quantity
 * in its low byte. CMEinheitListe finds the source unit by its full key; that CMEinheitElement
 * picks the formula piece at the target's index, puts the number in and lets CUPNFormel calculate
 * it. Failures come back as 0.0 with the optional ok flag cleared.
 */
#include "foundation/units.h"

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "foundation/upn_formula.h"
#include "platform/text/text.h"

namespace {

constexpr unsigned kMsgUmrechnungsFehler = 39;  // "Fehler beim Umrechnen von %0xd nach %0xd !"

// Piece `index` of an "@"-ended formula text; false when the text has fewer pieces. Text after
// the last "@" is not a piece.
bool FormelStueck(const std::string& formeln, unsigned index, std::string& stueck) {
  std::size_t start = 0;
  for (unsigned i = 0;; ++i) {
    // In "a@b@" index 1 gives "b" and index 2 fails. Two "@" in a row yield an empty piece that
    // counts as found, so Convert tests for that separately.
    std::size_t at = formeln.find('@', start);
    if (at == std::string::npos) return false;
    if (i == index) {
      stueck = formeln.substr(start, at - start);
      return true;
    }
    start = at + 1;
  }
}

// The piece with "%f" replaced by the number as "%f" prints it (six decimals). The piece is never
// handed to printf itself, so a damaged formula cannot misuse the argument list.
std::string SetzeZahlEin(const std::string& stueck, double wert) {
  const std::string zahl = plat::FormatFixed(wert, 6);
  std::string out;
  for (std::size_t i = 0; i < stueck.size(); ++i) {
    if (stueck[i] == '%' && i + 1 < stueck.size() && stueck[i + 1] == 'f') {
      out += zahl;
      // Steps over the "f" as well; a "%" followed by anything else is copied as it stands.
      ++i;
    } else {
      out += stueck[i];
    }
  }
  return out;
}

}  // namespace

CMEinheitElement::CMEinheitElement(int key, std::string name, std::string formeln)
    : m_nKey(key), m_strName(std::move(name)), m_strFormel(std::move(formeln)) {}

// Only the low byte of zielKey is used, so the caller must pass a target of the same quantity. For
// 20 from 0x0200 to 0x0201 the index is 1, the piece "%f,273.15,+," becomes "20.000000,273.15,+,"
// and the result is 293.15.
double CMEinheitElement::Convert(double wert, std::uint16_t zielKey, bool* ok) const {
  if (ok) *ok = true;
  // Units without formulas, such as "kg/m³", hand the number back unchanged and report success
  // whatever the target is.
  if (m_strFormel.empty()) return wert;
  const unsigned index = zielKey & 0xFFu;
  std::string stueck;
  if (!FormelStueck(m_strFormel, index, stueck) || stueck.empty()) {
    QMessageBox(FormatString(kMsgUmrechnungsFehler, {index, m_nKey}), {}, MB_OK | MB_ICONEXCLAMATION);
    if (ok) *ok = false;
    return 0.0;
  }
  CUPNFormel formel;
  formel.SetFormel(SetzeZahlEin(stueck, wert));
  double erg = formel.GetErgebnis();
  // A failed evaluation is passed on through ok alone, so a caller that gives no flag cannot tell
  // it from a true zero.
  if (!formel.IsOk()) {
    if (ok) *ok = false;
    return 0.0;
  }
  return erg;
}

CMEinheitListe::CMEinheitListe() {
  struct Zeile {
    int key;
    const char* name;
    const char* formeln;
  };
  // Piece i converts into the unit with index i of the same quantity. "Ps" -> "cal/s" and
  // "cal/s" -> "Ps" multiply by the number (the first table forgot it and returned a constant);
  // "Torr" -> "at" uses 1.3595e-3 (133.32 / 98066.5; the first table swapped two digits).
  static const Zeile kTabelle[] = {
      {0x0100, "kW", "%f,@%f,0.7355,/,@%f,1000,*,4.19,/,@%f,1000,*,1.16,/,@"},
      {0x0101, "Ps", "%f,.7355,*,@%f,@%f,735.5,*,4.19,/,@%f,735.5,*,1.16,/,@"},
      {0x0102, "cal/s", "%f,4.19,*,1000,/,@%f,4.19,*,735.5,/,@%f,@%f,4.19,*,1.16,/,@"},
      {0x0103, "kcal/h", "%f,1.16,*,1000,/,@%f,1.16,*,735.5,/,@%f,1.16,*,4.19,/,@%f,@"},
      {0x0200, "°C", "%f,@%f,273.15,+,@%f,17.78,+,0.5556,/,@%f,1.25,/,@"},
      {0x0201, "K", "%f,273.15,-,@%f,@%f,273.15,-,17.78,+,0.5556,/,@%f,273.15,-,1.25,/,@"},
      {0x0202, "°F", "%f,0.5556,*,17.78,-,@%f,0.5556,*,17.78,-,273.15,+,@%f,@%f,0.5556,*,17.78,-,1.25,/,@"},
      {0x0203, "°R", "%f,1.25,*,@%f,1.25,*,273.15,+,@%f,1.25,*,17.78,+,0.5556,/,@%f,@"},
      {0x0300, "Pa", "%f,@%f,100,/,@%f,1.0197,*,1e-5,*,@%f,0.10197,*,@%f,0.9869,*,1e-5,*,@%f,0.75006,*,1e-2,*,@"},
      {0x0301, "mbar", "%f,100,*,@%f,@%f,1.0197,*,1e-3,*,@%f,10.197,*,@%f,0.98692,*,1e-3,*,@%f,0.75006,*,@"},
      {0x0302, "at", "%f,98066.5,*,@%f,980.665,*,@%f,@%f,10000.3,*,@%f,0.96784,*,@%f,735.56,*,@"},
      {0x0303, "mm Ws", "%f,9.80645,*,@%f,0.098064,*,@%f,0.99997,*,1e-4,*,@%f,@%f,0.96781,*,1e-4,*,@%f,0.073554,*,@"},
      {0x0304, "atm", "%f,101325,*,@%f,1013.25,*,@%f,1.03323,*,@%f,10332.6,*,@%f,@%f,760,*,@"},
      {0x0305, "Torr", "%f,133.32,*,@%f,1.3332,*,@%f,1.3595,*,1e-3,*,@%f,13.595,*,@%f,1.3158,*,1e-3,*,@%f,@"},
      {0x0400, "kg/s", "%f,@%f,3600,*,@%f,1000,*,@%f,3600000,*,@"},
      {0x0401, "kg/h", "%f,3600,/,@%f,@%f,3.6,/,@%f,1000,*,@"},
      {0x0402, "g/s", "%f,1000,/,@%f,3.6,*,@%f,@%f,3600,*,@"},
      {0x0403, "g/h", "%f,3600000,/,@%f,1000,/,@%f,3600,/,@%f,@"},
      {0x0500, "m", "%f,@%f,10,*,@%f,100,*,@%f,1000,*,@%f,100,*,2.54,/,@"},
      {0x0501, "dm", "%f,10,/,@%f,@%f,10,*,@%f,100,*,@%f,10,*,2.54,/,@"},
      {0x0502, "cm", "%f,100,/,@%f,10,/,@%f,@%f,10,*,@%f,2.54,/,@"},
      {0x0503, "mm", "%f,1000,/,@%f,100,/,@%f,10,/,@%f,@%f,25.4,/,@"},
      {0x0504, "Inch", "%f,2.54,*,100,/,@%f,2.54,*,10,/,@%f,2.54,*,@%f,25.4,*,@"},
      {0xA000, "m²", "%f,@%f,100,*,@%f,10000,*,@%f,1000000,*,@"},
      {0xA001, "dm²", "%f,100,/,@%f,@%f,100,*,@%f,10000,*,@"},
      {0xA002, "cm²", "%f,10000,/,@%f,100,/,@%f,@%f,100,*,@"},
      {0xA003, "mm²", "%f,1000000,/,@%f,10000,/,@%f,100,/,@"},
      {0x0600, "%", ""},
      {0x0700, "kg/m³", ""},
      {0x0800, "m²K/W", ""},
      {0x0900, "W/m*K", ""},
      {0xC000, "m³/h", ""},
  };
  m_Elemente.reserve(std::size(kTabelle));
  // Table order matters: FillListBox lists the names in this order, so a name's position within
  // its quantity equals the low byte of its key. The list owns the elements until its destructor
  // deletes them.
  for (const Zeile& z : kTabelle) m_Elemente.push_back(new CMEinheitElement(z.key, z.name, z.formeln));
}

CMEinheitListe::~CMEinheitListe() {
  for (CMEinheitElement* e : m_Elemente) delete e;
}

// Compares as 16 bits, so a key such as 0xA000 would also match an element that holds it as a
// negative int.
const CMEinheitElement* CMEinheitListe::Find(std::uint16_t key) const {
  for (const CMEinheitElement* e : m_Elemente)
    if (static_cast<std::uint16_t>(e->m_nKey) == key) return e;
  return nullptr;
}

double CMEinheitListe::Convert(double wert, std::uint16_t vonKey, std::uint16_t nachKey, bool* ok) const {
  const CMEinheitElement* e = Find(vonKey);
  if (!e) {
    // An unknown source key shows no message, unlike a missing target piece, which the element
    // reports in a message box.
    if (ok) *ok = false;
    return 0.0;
  }
  return e->Convert(wert, nachKey, ok);
}

std::string CMEinheitListe::GetEinheitName(std::uint16_t key) const {
  const CMEinheitElement* e = Find(key);
  return e ? e->m_strName : std::string();
}

std::vector<std::string> CMEinheitListe::GetNamen(std::uint16_t key) const {
  std::vector<std::string> namen;
  FillListBox(key, [&namen](const std::string& n) { namen.push_back(n); });
  return namen;
}

void CMEinheitListe::FillListBox(std::uint16_t key, const std::function<void(const std::string&)>& addString) const {
  // Only the high bytes are compared, so any key of the quantity will do: 0x0203 lists the same
  // four names as 0x0200.
  for (const CMEinheitElement* e : m_Elemente)
    if (((e->m_nKey >> 8) & 0xFF) == ((key >> 8) & 0xFF)) addString(e->m_strName);
}

// Builds the table on the first call and returns the same list from then on.
CMEinheitListe& EinheitListe() {
  static CMEinheitListe liste;
  return liste;
}
