/*
 * Wraps calls to an external library that are given as function pointers, each of which is tested
 * for null before use. Both address queries lend the library a fresh set of zeroed buffers, copy
 * the texts out as strings and return nothing when there is no result. A found address is written
 * to the project in a separate step, so a caller can drop it without touching the project.
 */
#include "tender/ui/core/district_library.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "tender/model/project_record.h"

namespace velkui {

namespace {

// Zeroed buffers the library writes into, and their texts read up to the first end mark or the
// buffer's end, whichever comes first.
struct Puffer {
  // The characters lie on the heap and `zeiger` points into them, so the vector must not be
  // resized after the constructor. A copied object would still point at the source's buffers.
  std::vector<std::array<char, kKehrPuffer>> speicher = std::vector<std::array<char, kKehrPuffer>>(kKehrFelder);
  std::array<char*, kKehrFelder> zeiger{};
  Puffer() {
    for (int i = 0; i < kKehrFelder; ++i) {
      speicher[static_cast<std::size_t>(i)].fill('\0');
      zeiger[static_cast<std::size_t>(i)] = speicher[static_cast<std::size_t>(i)].data();
    }
  }
  KehrAdresse Texte() const {
    KehrAdresse a;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const char* p = speicher[i].data();
      // A buffer filled to its last byte gives a text of 52 characters.
      a[i].assign(p, strnlen(p, kKehrPuffer));
    }
    return a;
  }
};

// Only the first blank splits: "12345 Bad Ort" gives "12345" and "Bad Ort". Without a blank the
// whole text is the place and `plz` is left alone.
void Teile(const std::string& ort, CWString& plz, CWString& platz) {
  const auto blank = ort.find(' ');
  if (blank == std::string::npos) {
    platz.m_strWert = ort;
    return;
  }
  plz.m_strWert = ort.substr(0, blank);
  platz.m_strWert = ort.substr(blank + 1);
}

}  // namespace

CKehrSuche KehrSuche(const CKehrbezirk& lib) {
  CKehrSuche s;
  s.dreiSchluessel = lib.suchIndex != nullptr && lib.suchIndex() == 2;
  if (!s.dreiSchluessel) {
    s.label1 = "Lfd.-";
    s.label2 = "Nr.";
  }
  return s;
}

std::optional<CKehrErgebnis> KehrGetAdresse(const CKehrbezirk& lib, const std::string& s1, const std::string& s2,
                                            const std::string& s3) {
  if (lib.getAdresse == nullptr) return std::nullopt;
  Puffer p;
  CKehrErgebnis e;
  e.ergebnis = lib.getAdresse(s1.c_str(), s2.c_str(), s3.c_str(), p.zeiger.data(), kKehrPuffer);
  e.adresse = p.Texte();
  // Keys the library finds nothing for leave every buffer empty: copied, they would blank the
  // project's addresses.
  if (std::all_of(e.adresse.begin(), e.adresse.end(), [](const std::string& t) { return t.empty(); }))
    return std::nullopt;
  return e;
}

std::optional<KehrAdresse> KehrGetAdresseDlg(const CKehrbezirk& lib) {
  if (lib.getAdresseDlg == nullptr) return std::nullopt;
  Puffer p;
  if (lib.getAdresseDlg(p.zeiger.data(), kKehrPuffer) == 0) return std::nullopt;
  return p.Texte();
}

// The order of the targets must match the order of the texts in KehrAdresse, because they are
// paired by index alone.
void KehrAdresseUebernehmen(const KehrAdresse& a, velk::CProjekt& p) {
  CWString* const ziele[kKehrFelder] = {&p.EName1, &p.EName2,   &p.EStrasse, &p.EOrt,      &p.SName1,
                                        &p.SName2, &p.SStrasse, &p.SOrt,     &p.ProjektNr, &p.ETel,
                                        &p.EFax,   &p.EEmail,   &p.EHandy};
  for (std::size_t i = 0; i < a.size(); ++i) ziele[i]->m_strWert = a[i];
  // The loop has put the undivided places into EOrt and SOrt; splitting from the address entries
  // now replaces them where a blank is found.
  Teile(a[3], p.EPlz, p.EOrt);
  Teile(a[7], p.SPlz, p.SOrt);
}

}  // namespace velkui
