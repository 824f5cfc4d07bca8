// Test stand-in of the web-portal library "_ZarvWEB": hands out the project text the test set
// and records the calculation block and every result line it receives.
#include <cstdlib>
#include <cstring>
#include <string>

#include "exchange/outside_library_abi.h"

namespace {

// The Test functions and the library functions work on the same globals, which outlive a single
// test case.
std::string g_projekt;
bool g_projektGesetzt = false;
bool g_ohneNull = false;
// Negative means that WriteErgebnis never asks the caller to stop.
int g_stoppNach = -1;
int g_stopp = 0;
std::string g_zeilen;
int g_zeilenAnzahl = 0;
std::string g_berechnung;
std::string g_letzteId;

}  // namespace

extern "C" {

void TestReset() {
  g_projekt.clear();
  g_projektGesetzt = g_ohneNull = false;
  g_stoppNach = -1;
  g_stopp = g_zeilenAnzahl = 0;
  g_zeilen.clear();
  g_berechnung.clear();
  g_letzteId.clear();
}
// `ohneNull`: the block holds the text without its terminating zero.
void TestSetzeProjektDaten(const char* text, int ohneNull) {
  g_projekt = text;
  g_projektGesetzt = true;
  g_ohneNull = ohneNull != 0;
}
void TestSetzeStoppNach(int zeilen) { g_stoppNach = zeilen; }
// The pointer holds only until the next result line or TestReset changes the string.
const char* TestZeilen() { return g_zeilen.c_str(); }
int TestStoppAufrufe() { return g_stopp; }
size_t TestBerechnungGroesse() { return g_berechnung.size(); }
const char* TestLetzteId() { return g_letzteId.c_str(); }

void GetProjektDaten(const char* projektId, QkGlobalBlock** daten) {
  g_letzteId = projektId;
  // The caller's pointer stays untouched here, so it has to be set to null before the call.
  if (!g_projektGesetzt) return;
  // "abc" gives 4 bytes, or 3 without the terminating zero.
  const size_t n = g_projekt.size() + (g_ohneNull ? 0 : 1);
  // Block and data are separate malloc allocations that pass to the caller; nothing here frees
  // them.
  auto* b = static_cast<QkGlobalBlock*>(std::malloc(sizeof(QkGlobalBlock)));
  b->size = n;
  b->data = static_cast<unsigned char*>(std::malloc(n == 0 ? 1 : n));
  std::memcpy(b->data, g_projekt.c_str(), n);
  *daten = b;
}

void WriteBerechnug(const char* projektId, const QkGlobalBlock* berechnung) {
  g_letzteId = projektId;
  g_berechnung.assign(reinterpret_cast<const char*>(berechnung->data), berechnung->size);
}

int WriteErgebnis(const char* projektId, const char* code, const char* label, const char* name, const char* wert,
                  int ok) {
  g_letzteId = projektId;
  g_zeilen += std::string(code) + "|" + label + "|" + name + "|" + wert + "|" + std::to_string(ok) + "\n";
  ++g_zeilenAnzahl;
  // 0 asks the caller to stop. With a limit of 2 the first line returns 1 and the second 0, yet
  // the second is recorded too.
  return g_stoppNach >= 0 && g_zeilenAnzahl >= g_stoppNach ? 0 : 1;
}

void StoppDAO() { ++g_stopp; }

}  // extern "C"
