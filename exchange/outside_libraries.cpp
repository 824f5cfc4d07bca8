/*
 * Wraps the calls into two libraries loaded at run time and checks what comes back. A typical call
 * looks up its function, hands in converted texts or an EigenerBlock, lets the library fill local
 * variables, and copies these to the caller only after the checks. Blocks that a library hands
 * back go through UebernehmeBibliotheksBlock, which also frees them. The project library leaves
 * Start and StoppDAO to its caller, while the portal library calls StoppDAO itself when it closes.
 */
#include "exchange/outside_libraries.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/text/text.h"

namespace {

// A filled text buffer of the library, read no further than its size.
std::string PufferText(const char* puffer) {
  // The strnlen bound matters when a library fills the buffer without a closing zero: the text
  // then ends after QK_TEXTPUFFER bytes.
  return plat::Cp1252ToUtf8(std::string_view(puffer, strnlen(puffer, QK_TEXTPUFFER)));
}

// A dimension handed back by a library [m]: finite, not negative and below 100 m.
bool GueltigeLaenge(double x) { return std::isfinite(x) && x >= 0.0 && x < 100.0; }

// Lets callers pass null when they do not want a reason.
void Setze(std::string* fehler, std::string text) {
  if (fehler != nullptr) *fehler = std::move(text);
}

// A block the program hands in; the library may only read it during the call.
struct EigenerBlock {
  // Holds its own copy of the bytes, and block.data points into that copy. The object must
  // therefore stay in place until the library call has returned. Empty input gives size 0 and a
  // null pointer.
  explicit EigenerBlock(const std::string& bytes) : daten(bytes.begin(), bytes.end()) {
    block.size = daten.size();
    block.data = daten.empty() ? nullptr : daten.data();
  }
  std::basic_string<unsigned char> daten;
  QkGlobalBlock block{};
};

}  // namespace

bool UebernehmeBibliotheksBlock(QkGlobalBlock* block, std::string& bytes, std::string* fehler) {
  bytes.clear();
  if (block == nullptr) {
    Setze(fehler, {});
    return false;
  }
  bool ok = true;
  // The size is checked before any byte is read. A block of size 0 passes all three branches and
  // counts as a success with empty bytes.
  if (block->size > kMaxBibliotheksBlock) {
    Setze(fehler, "Die Bibliothek lieferte einen zu großen Datenblock.");
    ok = false;
  } else if (block->size > 0 && block->data == nullptr) {
    Setze(fehler, "Die Bibliothek lieferte einen Datenblock ohne Daten.");
    ok = false;
  } else if (block->size > 0) {
    bytes.assign(reinterpret_cast<const char*>(block->data), block->size);
  }
  // The data goes first because its pointer is stored in the block. Freeing with std::free
  // requires that the library allocated both parts with the matching C runtime allocator.
  std::free(block->data);
  std::free(block);
  return ok;
}

// --- project library ----------------------------------------------------------------------------

CProjektBibliothek::~CProjektBibliothek() = default;

bool CProjektBibliothek::Laden(std::string* fehler) {
  if (m_lib.Open(kName)) return true;
  Setze(fehler, "Die Projektbibliothek \"" + std::string(kName) + "\" kann nicht geladen werden. " + m_lib.Error());
  return false;
}

// Only closes the library; unlike CPortalBibliothek::Schliessen it makes no StoppDAO call.
void CProjektBibliothek::Freigeben() { m_lib.Close(); }

bool CProjektBibliothek::Exportiert(std::string_view name) { return m_lib.IsLoaded() && m_lib.Symbol(name) != nullptr; }

// The calculation goes out as raw bytes, while the two result texts are converted to Windows-1252.
// The library can overwrite bibliothekWert and berechnungId through the pointers. True means only
// that the function was called, since no return value of it is looked at.
bool CProjektBibliothek::WriteBerechnung(int anlageId, int& bibliothekWert, int& berechnungId,
                                         const std::string& berechnung, const std::string& ergebnis1,
                                         const std::string& ergebnis2, int flag1, int flag2, std::string* fehler) {
  auto* fn = m_lib.IsLoaded() ? m_lib.Function<QkWriteBerechnungFn>("WriteBerechnung") : nullptr;
  if (fn == nullptr) {
    Setze(fehler, m_lib.IsLoaded() ? "Die Projektbibliothek bietet \"WriteBerechnung\" nicht an."
                                   : "Die Projektbibliothek ist nicht geladen.");
    return false;
  }
  EigenerBlock block(berechnung);
  // Named strings keep the converted bytes alive while the library reads the c_str pointers.
  const std::string e1 = plat::Utf8ToCp1252(ergebnis1);
  const std::string e2 = plat::Utf8ToCp1252(ergebnis2);
  fn(anlageId, &bibliothekWert, &berechnungId, &block.block, e1.c_str(), e2.c_str(), flag1, flag2);
  return true;
}

int CProjektBibliothek::ReadBerechnung(int berechnungId, std::string& bytes, std::string* fehler) {
  bytes.clear();
  auto* fn = m_lib.IsLoaded() ? m_lib.Function<QkReadBerechnungFn>("ReadBerechnung") : nullptr;
  if (fn == nullptr) return 0;
  QkGlobalBlock* block = nullptr;
  const int ok = fn(berechnungId, &block);
  if (!ok) {
    // A block handed back with a "no" is still ours to free.
    std::string verworfen;
    // A null block is fine here too, and the null error pointer keeps the discarded answer from
    // leaving a reason.
    UebernehmeBibliotheksBlock(block, verworfen, nullptr);
    return 0;
  }
  // A "yes" without a block counts as no calculation (0); -1 is kept for a block that was handed
  // back but rejected.
  if (block == nullptr) return 0;
  if (!UebernehmeBibliotheksBlock(block, bytes, fehler)) return -1;
  return 1;
}

// One missing export is enough for false, so that an import does not begin with a library that can
// deliver only part of the structure.
bool CProjektBibliothek::HatStrukturImport() {
  for (const char* name : {"Start", "StoppDAO", "GetAufbau", "GetWrzVerb", "GetSchorn", "GetProjekt"})
    if (!Exportiert(name)) return false;
  return true;
}

bool CProjektBibliothek::Start() {
  auto* fn = m_lib.IsLoaded() ? m_lib.Function<QkStartFn>("Start") : nullptr;
  return fn != nullptr && fn() != 0;
}

void CProjektBibliothek::StoppDAO() {
  if (auto* fn = m_lib.IsLoaded() ? m_lib.Function<QkStoppDAOFn>("StoppDAO") : nullptr) fn();
}

bool CProjektBibliothek::GetAufbau(Aufbau& a, std::string* fehler) {
  auto* fn = m_lib.IsLoaded() ? m_lib.Function<QkGetAufbauFn>("GetAufbau") : nullptr;
  if (fn == nullptr) return false;
  // The copy carries the caller's values in as defaults and takes the library's writes, so a
  // rejected answer leaves `a` untouched.
  Aufbau antwort = a;
  fn(&antwort.art, &antwort.anordnung, &antwort.belegungen, antwort.anzahlen.data());
  if (antwort.art != 0 && antwort.art != 1) {
    Setze(fehler, plat::Format("Die Projektbibliothek lieferte die unbekannte Belegungsart %d.", antwort.art));
    return false;
  }
  if (antwort.belegungen < 1 || antwort.belegungen > QK_MAX_BELEGUNGEN) {
    Setze(fehler, plat::Format("Die Projektbibliothek lieferte %d Belegungen.", antwort.belegungen));
    return false;
  }
  // Checks every slot, including those beyond the reported occupancies: with 2 occupancies, a
  // count of 51 in the third slot still rejects the answer.
  for (int n : antwort.anzahlen) {
    if (n < 0 || n > QK_MAX_BELEGUNGEN) {
      Setze(fehler, plat::Format("Die Projektbibliothek lieferte %d Feuerstätten je Belegung.", n));
      return false;
    }
  }
  a = antwort;
  return true;
}

bool CProjektBibliothek::GetWrzVerb(int belegung, int position, WrzVerb& w, std::string* fehler) {
  auto* fn = m_lib.IsLoaded() ? m_lib.Function<QkGetWrzVerbFn>("GetWrzVerb") : nullptr;
  if (fn == nullptr) return false;
  // Zero-filled so that a buffer the library leaves alone reads back as an empty text.
  char beschreibung[QK_TEXTPUFFER] = {}, hersteller[QK_TEXTPUFFER] = {}, typ[QK_TEXTPUFFER] = {},
       bauart[QK_TEXTPUFFER] = {};
  WrzVerb a;
  fn(belegung, position, beschreibung, hersteller, typ, &a.brennstoff, &a.leistungVoll, &a.leistungTeil, bauart,
     &a.form, &a.durchmesser, &a.weite2, &a.laenge, &a.hoehe);
  const bool leistungOk = std::isfinite(a.leistungVoll) && std::isfinite(a.leistungTeil) && a.leistungVoll >= 0 &&
                          a.leistungTeil >= 0 && a.leistungVoll < 1e6 && a.leistungTeil < 1e6;
  // The effective height is the one dimension that may be negative: -2.5 passes, -100 does not.
  // The isfinite tests are needed for the height and the outputs because NaN would slip through a
  // check such as fabs(x) >= 100.
  if (a.form < 0 || a.form > 3 || !leistungOk || !GueltigeLaenge(a.durchmesser) || !GueltigeLaenge(a.weite2) ||
      !GueltigeLaenge(a.laenge) || !std::isfinite(a.hoehe) || std::fabs(a.hoehe) >= 100.0 || a.brennstoff < 0) {
    Setze(fehler,
          plat::Format("Die Projektbibliothek lieferte ungültige Werte für Feuerstätte %d.%d.", belegung, position));
    return false;
  }
  a.beschreibung = PufferText(beschreibung);
  a.hersteller = PufferText(hersteller);
  a.typ = PufferText(typ);
  a.verbBauart = PufferText(bauart);
  w = a;
  return true;
}

bool CProjektBibliothek::GetSchorn(Schorn& s, std::string* fehler) {
  auto* fn = m_lib.IsLoaded() ? m_lib.Function<QkGetSchornFn>("GetSchorn") : nullptr;
  if (fn == nullptr) return false;
  char bauart[QK_TEXTPUFFER] = {};
  Schorn a;
  fn(bauart, &a.form, &a.durchmesser, &a.weite2, &a.laenge, &a.hoehe);
  // Here the height goes through GueltigeLaenge like the other dimensions, so a negative value is
  // rejected, unlike in GetWrzVerb.
  if (a.form < 0 || a.form > 3 || !GueltigeLaenge(a.durchmesser) || !GueltigeLaenge(a.weite2) ||
      !GueltigeLaenge(a.laenge) || !GueltigeLaenge(a.hoehe)) {
    Setze(fehler, "Die Projektbibliothek lieferte ungültige Werte für den Schornstein.");
    return false;
  }
  a.bauart = PufferText(bauart);
  s = a;
  return true;
}

bool CProjektBibliothek::GetProjekt(Projekt& p, std::string* fehler) {
  auto* fn = m_lib.IsLoaded() ? m_lib.Function<QkGetProjektFn>("GetProjekt") : nullptr;
  if (fn == nullptr) return false;
  // The 11 must match the size of Projekt, because the loop below indexes the buffers by p.size().
  // The order of the arguments fixes the meaning of each entry. Texts have no range to check, so
  // the answer is accepted once the call returns.
  char puffer[11][QK_TEXTPUFFER] = {};
  fn(puffer[0], puffer[1], puffer[2], puffer[3], puffer[4], puffer[5], puffer[6], puffer[7], puffer[8], puffer[9],
     puffer[10]);
  for (std::size_t i = 0; i < p.size(); ++i) p[i] = PufferText(puffer[i]);
  return true;
}

// --- web-portal library ---------------------------------------------------------------------------

CPortalBibliothek::~CPortalBibliothek() { Schliessen(); }

bool CPortalBibliothek::Laden(std::string* fehler) {
  if (m_lib.IsLoaded()) return true;
  if (m_lib.Open(kName)) return true;
  Setze(fehler, "Die Portalbibliothek \"" + std::string(kName) + "\" kann nicht geladen werden. " + m_lib.Error());
  return false;
}

// StoppDAO has to run before Close, while the function's code is still loaded. The early return
// makes a second call harmless, for example the destructor after an explicit Schliessen.
void CPortalBibliothek::Schliessen() {
  if (!m_lib.IsLoaded()) return;
  if (auto* fn = m_lib.Function<QkStoppDAOFn>("StoppDAO")) fn();
  m_lib.Close();
}

bool CPortalBibliothek::GetProjektDaten(const std::string& projektId, std::string& text, std::string* fehler) {
  text.clear();
  // Clears an old reason first, so that false with an empty text means "no function or no block"
  // and false with a text means an unusable block.
  Setze(fehler, {});
  auto* fn = m_lib.IsLoaded() ? m_lib.Function<QkGetProjektDatenFn>("GetProjektDaten") : nullptr;
  if (fn == nullptr) return false;
  QkGlobalBlock* block = nullptr;
  const std::string id = plat::Utf8ToCp1252(projektId);
  fn(id.c_str(), &block);
  std::string bytes;
  if (!UebernehmeBibliotheksBlock(block, bytes, fehler)) return false;
  // The text ends at its first zero byte or, when the library forgot it, at the block's end.
  const std::size_t null = bytes.find('\0');
  // The cut comes before the conversion, so bytes behind the zero never reach the text: "AB", a
  // zero byte and "CD" give "AB".
  if (null != std::string::npos) bytes.resize(null);
  text = plat::Cp1252ToUtf8(bytes);
  return true;
}

// Only the project id is converted; the calculation is passed on byte for byte. As with
// WriteBerechnung, true means that the call was made, not that the library accepted the data.
bool CPortalBibliothek::WriteBerechnug(const std::string& projektId, const std::string& berechnung) {
  auto* fn = m_lib.IsLoaded() ? m_lib.Function<QkWriteBerechnugFn>("WriteBerechnug") : nullptr;
  if (fn == nullptr) return false;
  EigenerBlock block(berechnung);
  const std::string id = plat::Utf8ToCp1252(projektId);
  fn(id.c_str(), &block.block);
  return true;
}

int CPortalBibliothek::WriteErgebnis(const std::string& projektId, const std::string& code, const std::string& label,
                                     const std::string& name, const std::string& wert, int ok) {
  auto* fn = m_lib.IsLoaded() ? m_lib.Function<QkWriteErgebnisFn>("WriteErgebnis") : nullptr;
  if (fn == nullptr) return 0;
  // The array keeps all five converted texts alive until the library has returned; `ok` is passed
  // through unchanged.
  const std::string t[5] = {plat::Utf8ToCp1252(projektId), plat::Utf8ToCp1252(code), plat::Utf8ToCp1252(label),
                            plat::Utf8ToCp1252(name), plat::Utf8ToCp1252(wert)};
  return fn(t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), ok);
}
