// Test stand-in of the project library "ProjectDLL": records what the program hands over and
// answers what the test has set. Mode 1 answers like a broken partner library (out-of-range
// counts, unterminated text buffers, non-finite numbers); mode 2 refuses Start.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "exchange/outside_library_abi.h"

namespace {

int g_modus = 0;
// The appliance GetWrzVerb answers (the test may set another).
std::string g_hersteller = "Nordwerk", g_typ = "NW 24";
int g_brennstoff = 0;
double g_leistung = 24.0;
int g_schreibAufrufe = 0;
int g_anlageId = 0, g_berechnungId = 0, g_flag1 = 0, g_flag2 = 0, g_stopp = 0;
std::string g_berechnung, g_ergebnis1, g_ergebnis2, g_lesen;
bool g_lesenGesetzt = false;

// Writes all QK_TEXTPUFFER bytes in either branch, since strncpy pads a short text with zeros. The
// caller's buffer must therefore have the full size even for an empty text.
void Fuelle(char* puffer, const char* text) {
  if (g_modus == 1) {
    std::memset(puffer, 'X', QK_TEXTPUFFER);  // no terminator within the buffer
    return;
  }
  std::strncpy(puffer, text, QK_TEXTPUFFER - 1);
  // strncpy sets no terminator when the text fills its limit, so the last byte is set by hand.
  puffer[QK_TEXTPUFFER - 1] = '\0';
}

}  // namespace

extern "C" {

// The globals outlive a test case, so a new one has to be reset here as well, including the
// appliance that TestSetzeWrz may have replaced.
void TestReset() {
  g_modus = 0;
  g_schreibAufrufe = g_anlageId = g_berechnungId = g_flag1 = g_flag2 = g_stopp = 0;
  g_berechnung.clear();
  g_ergebnis1.clear();
  g_ergebnis2.clear();
  g_lesen.clear();
  g_lesenGesetzt = false;
  g_hersteller = "Nordwerk";
  g_typ = "NW 24";
  g_brennstoff = 0;
  g_leistung = 24.0;
}
void TestSetzeWrz(const char* hersteller, const char* typ, int brennstoff, double leistung) {
  g_hersteller = hersteller;
  g_typ = typ;
  g_brennstoff = brennstoff;
  g_leistung = leistung;
}
void TestSetzeModus(int modus) { g_modus = modus; }
void TestSetzeBerechnung(const unsigned char* daten, size_t groesse) {
  // Taken over with its length, because the calculation block is binary and may contain zero
  // bytes.
  g_lesen.assign(reinterpret_cast<const char*>(daten), groesse);
  g_lesenGesetzt = true;
}
int TestSchreibAufrufe() { return g_schreibAufrufe; }
int TestStoppAufrufe() { return g_stopp; }
int TestLetzteAnlage() { return g_anlageId; }
// Copies at most platz bytes but returns the full size. With 100 bytes stored and room for 40, it
// copies 40 and returns 100; a null target just asks for the size.
size_t TestLetzteBerechnung(unsigned char* ziel, size_t platz) {
  if (ziel != nullptr)
    std::memcpy(ziel, g_berechnung.data(), g_berechnung.size() < platz ? g_berechnung.size() : platz);
  return g_berechnung.size();
}
// Every n other than 1 selects the second text.
const char* TestErgebnis(int n) { return n == 1 ? g_ergebnis1.c_str() : g_ergebnis2.c_str(); }
int TestFlag(int n) { return n == 1 ? g_flag1 : g_flag2; }

void WriteBerechnung(int anlageId, int* bibliothekWert, int* berechnungId, const QkGlobalBlock* berechnung,
                     const char* ergebnis1, const char* ergebnis2, int flag1, int flag2) {
  ++g_schreibAufrufe;
  g_anlageId = anlageId;
  // A full copy, so the record stays valid after the caller has released its block.
  g_berechnung.assign(reinterpret_cast<const char*>(berechnung->data), berechnung->size);
  g_ergebnis1 = ergebnis1;
  g_ergebnis2 = ergebnis2;
  g_flag1 = flag1;
  g_flag2 = flag2;
  (void)bibliothekWert;
  *berechnungId += 1;  // the library assigns the next id
}

int ReadBerechnung(int berechnungId, QkGlobalBlock** berechnung) {
  // 0 means that there is no calculation; the caller's pointer is then left as it was. Ids count
  // from 1, which fits WriteBerechnung raising an id of 0 to 1.
  if (!g_lesenGesetzt || berechnungId <= 0) return 0;
  auto* b = static_cast<QkGlobalBlock*>(std::malloc(sizeof(QkGlobalBlock)));
  // In mode 1 the block claims 2^40 bytes while its data holds only the stored ones, so the caller
  // has to check the size before it reads.
  b->size = g_modus == 1 ? static_cast<size_t>(1) << 40 : g_lesen.size();
  // The extra byte keeps the request above zero when the stored block is empty.
  b->data = static_cast<unsigned char*>(std::malloc(g_lesen.size() + 1));
  std::memcpy(b->data, g_lesen.data(), g_lesen.size());
  *berechnung = b;
  return 1;
}

int Start() { return g_modus == 2 ? 0 : 1; }
void StoppDAO() { ++g_stopp; }

void GetAufbau(int* art, int* anordnung, int* belegungen, int* anzahlen) {
  // Only the count is written in this mode; the other outputs keep what the caller put into them.
  if (g_modus == 1) {
    *belegungen = 100000;
    return;
  }
  *art = 0;
  *anordnung = 0x10000000;
  *belegungen = 1;
  // One occupancy, so only the first entry is set.
  anzahlen[0] = 1;
}

// Gives the same appliance for every occupancy and position. Mode 1 spoils the four texts and the
// full-load output, while the remaining numbers stay plausible.
void GetWrzVerb(int belegung, int position, char* beschreibung, char* hersteller, char* typ, int* brennstoff,
                double* leistungVoll, double* leistungTeil, char* verbBauart, int* form, double* durchmesser,
                double* weite2, double* laenge, double* hoehe) {
  (void)belegung;
  (void)position;
  Fuelle(beschreibung, "Brennwertkessel");
  Fuelle(hersteller, g_hersteller.c_str());
  Fuelle(typ, g_typ.c_str());
  Fuelle(verbBauart, "Edelstahl einwandig");
  *brennstoff = g_brennstoff;
  *leistungVoll = g_modus == 1 ? NAN : g_leistung;
  *leistungTeil = 8.0;
  *form = 0;
  *durchmesser = 0.08;
  *weite2 = 0.0;
  *laenge = 1.5;
  *hoehe = 0.5;
}

void GetSchorn(char* bauart, int* form, double* durchmesser, double* weite2, double* laenge, double* hoehe) {
  // Mode 1 spoils only this text; the dimensions are the same in all modes.
  Fuelle(bauart, "Edelstahl doppelwandig");
  *form = 0;
  *durchmesser = 0.13;
  *weite2 = 0.0;
  *laenge = 9.0;
  *hoehe = 9.0;
}

// In mode 1 all eleven buffers come back without a terminator, even those whose text is empty.
void GetProjekt(char* eName1, char* eName2, char* eStrasse, char* ePlz, char* eOrt, char* sName1, char* sName2,
                char* sStrasse, char* sPlz, char* sOrt, char* nummer) {
  Fuelle(eName1, "Herr Berg");
  Fuelle(eName2, "");
  Fuelle(eStrasse, "Talweg 3");
  Fuelle(ePlz, "79100");
  Fuelle(eOrt, "Freiburg");
  Fuelle(sName1, "Haus Berg");
  Fuelle(sName2, "");
  Fuelle(sStrasse, "Talweg 3");
  Fuelle(sPlz, "79100");
  Fuelle(sOrt, "Freiburg");
  Fuelle(nummer, "P-2024-17");
}

}  // extern "C"
