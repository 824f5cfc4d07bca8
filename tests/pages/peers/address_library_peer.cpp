// A stand-in for the outside address library: GetAdresse hands out a fixed address for the
// recipient or the site (or cancels), as the environment variable QK_PEER_ADRESSE_MODUS says
// ("-1", "0" or "1"; default "0"); with QK_PEER_ADRESSE_VOLL set it fills the contact-person
// buffer to its last byte without an end. SetAdresse answers the customer number "K-4711".
#include <cstdlib>
#include <cstring>

namespace {
constexpr std::size_t kPuffer = 256;

void Schreibe(char* ziel, const char* text) { std::strncpy(ziel, text, kPuffer - 1); }
}  // namespace

extern "C" __attribute__((visibility("default"))) int GetAdresse(char* modus, char* kunde, char*, char* anrede,
                                                                 char* name1, char* name2, char* strasse, char* plz,
                                                                 char* ort, char* tel, char* fax, char* handy,
                                                                 char* email, char* web, char* ansprech) {
  const char* m = std::getenv("QK_PEER_ADRESSE_MODUS");
  Schreibe(modus, m != nullptr ? m : "0");
  Schreibe(kunde, "K-100");
  Schreibe(anrede, "Herr");
  Schreibe(name1, "Kaminbau Lindner");
  Schreibe(name2, "Niederlassung Süd");
  Schreibe(strasse, "Ofenweg 3");
  Schreibe(plz, "54321");
  Schreibe(ort, "Seedorf");
  Schreibe(tel, "0123 456");
  Schreibe(fax, "0123 457");
  Schreibe(handy, "0170 111");
  Schreibe(email, "info@lindner.example");
  Schreibe(web, "www.lindner.example");
  if (std::getenv("QK_PEER_ADRESSE_VOLL") != nullptr)
    std::memset(ansprech, 'A', kPuffer);
  else
    Schreibe(ansprech, "Frau Lindner");
  return 1;
}

extern "C" __attribute__((visibility("default"))) int SetAdresse(char*, char* kunde, char*, char*, char*, char*, char*,
                                                                 char*, char*, char*, char*, char*, char*, char*,
                                                                 char*) {
  Schreibe(kunde, "K-4711");
  return 1;
}
