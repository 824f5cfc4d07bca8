// The chimney-sweep district library as the project data dialog uses it: which search keys it
// offers, the address it finds by the keys or by its own choice dialog, and that address carried
// into the project with each place split into postcode and place.
//
// The library writes into thirteen buffers of 52 characters. Each entry is handed the buffers'
// size as well, and the texts are read only up to that size, so a library that writes no end
// mark cannot make the program read past a buffer.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace velk {
class CProjekt;
}

namespace velkui {

inline constexpr int kKehrFelder = 13;
inline constexpr int kKehrPuffer = 52;

// The library's entries (null: the library does not have it).
using KehrSuchIndexFn = int();
using KehrGetAdresseFn = int(const char* schluessel1, const char* schluessel2, const char* schluessel3, char** puffer,
                             int groesse);
using KehrGetAdresseDlgFn = int(char** puffer, int groesse);

struct CKehrbezirk {
  KehrSuchIndexFn* suchIndex = nullptr;
  KehrGetAdresseFn* getAdresse = nullptr;
  KehrGetAdresseDlgFn* getAdresseDlg = nullptr;
};

// The search the dialog offers: place, street and house number (three keys) when "SuchIndex"
// answers 2, else two keys (running number); a library without the entry offers two keys.
struct CKehrSuche {
  bool dreiSchluessel = false;
  std::string label1;  // 1051
  std::string label2;  // 1052
};
CKehrSuche KehrSuche(const CKehrbezirk& lib);

// The thirteen texts: recipient name 1, name 2, street, place; site name 1, name 2, street,
// place; project number; recipient telephone, fax, e-mail, mobile.
using KehrAdresse = std::array<std::string, kKehrFelder>;

struct CKehrErgebnis {
  int ergebnis = 0;
  KehrAdresse adresse;
};
// "GetAdresse" with the three keys; nothing without the entry or when the library wrote nothing.
std::optional<CKehrErgebnis> KehrGetAdresse(const CKehrbezirk& lib, const std::string& s1, const std::string& s2,
                                            const std::string& s3);
// "GetAdresseDLG"; nothing without the entry or when the user chose nothing (0).
std::optional<KehrAdresse> KehrGetAdresseDlg(const CKehrbezirk& lib);

// Carries the address into the project; both places are split at their first blank into
// postcode (before) and place (after) when they hold one.
void KehrAdresseUebernehmen(const KehrAdresse& adresse, velk::CProjekt& projekt);

}  // namespace velkui
