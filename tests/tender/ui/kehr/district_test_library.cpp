// A stand-in for the chimney-sweep district library with all three entries. "SuchIndex" answers
// QK_KEHR_INDEX (2 when unset); "GetAdresse" answers an address made of its keys, for the key
// "lang" fills a buffer to its end without an end mark, and for "unbekannt" writes nothing;
// "GetAdresseDLG" answers QK_KEHR_DLG (1 when unset) and, when not 0, a fixed address.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Setze(char** puffer, int groesse, const char* const (&texte)[13]) {
  for (int i = 0; i < 13; ++i) std::snprintf(puffer[i], static_cast<std::size_t>(groesse), "%s", texte[i]);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int SuchIndex() {
  const char* v = std::getenv("QK_KEHR_INDEX");
  return v != nullptr ? std::atoi(v) : 2;
}

extern "C" __attribute__((visibility("default"))) int GetAdresse(const char* s1, const char* s2, const char* s3,
                                                                 char** puffer, int groesse) {
  if (std::strcmp(s1, "unbekannt") == 0) return 0;
  char name[64];
  std::snprintf(name, sizeof name, "Bezirk %s", s1);
  char strasse[64];
  std::snprintf(strasse, sizeof strasse, "%s %s", s2, s3);
  const char* const texte[13] = {name,      "Kehrbezirk Nord",  strasse,       "34567 Birkenau", "Haus Berg",
                                 "",        "Am Hang 12",       "Talheim-Ost", "K-77",           "0123 45",
                                 "0123 46", "nord@bezirk.test", "0170 1"};
  Setze(puffer, groesse, texte);
  if (std::strcmp(s1, "lang") == 0) std::memset(puffer[0], 'L', static_cast<std::size_t>(groesse));
  return 7;
}

extern "C" __attribute__((visibility("default"))) int GetAdresseDLG(char** puffer, int groesse) {
  const char* v = std::getenv("QK_KEHR_DLG");
  const int ergebnis = v != nullptr ? std::atoi(v) : 1;
  if (ergebnis == 0) return 0;
  const char* const texte[13] = {"Gewählt Eins",
                                 "",
                                 "Ringstraße 4",
                                 "45678 Ahornfeld Süd",
                                 "Standort Zwei",
                                 "Halle 3",
                                 "Weg 1",
                                 "45679 Lindental",
                                 "K-88",
                                 "",
                                 "",
                                 "",
                                 ""};
  Setze(puffer, groesse, texte);
  return ergebnis;
}
