// unitconv: converts the values of a CSV file through typed values and prints them in their
// stored and their displayed unit. It exercises the unit table and the display formatting from
// the command line until the calculation program exists.
//
// Usage: unitconv [file]   (default: samples/values.csv in the program folder)
// Lines: value;source unit key;target unit key (keys in hexadecimal, "0x" optional); empty lines
// and lines starting with '#' are skipped. A malformed line ends the run with exit code 1.
#include <cstdio>
#include <string>

#include "foundation/units.h"
#include "foundation/values.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

bool ParseKey(const std::string& feld, std::uint16_t& key) {
  std::string t = plat::Trim(feld);
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t = t.substr(2);
  if (t.empty() || t.size() > 4) return false;
  unsigned v = 0;
  for (char c : t) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    v = v * 16 + static_cast<unsigned>(d);
  }
  key = static_cast<std::uint16_t>(v);
  return true;
}

bool Split(const std::string& line, std::string (&felder)[3]) {
  std::size_t a = line.find(';');
  if (a == std::string::npos) return false;
  std::size_t b = line.find(';', a + 1);
  if (b == std::string::npos || line.find(';', b + 1) != std::string::npos) return false;
  felder[0] = line.substr(0, a);
  felder[1] = line.substr(a + 1, b - a - 1);
  felder[2] = line.substr(b + 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: unitconv [file]\n");
    return 2;
  }
  const std::string pfad = argc == 2 ? std::string(argv[1]) : plat::ProgramFolder() + "/samples/values.csv";
  std::string inhalt;
  if (!plat::ReadFile(pfad, inhalt)) {
    std::fprintf(stderr, "unitconv: cannot read %s\n", pfad.c_str());
    return 1;
  }
  inhalt = plat::ExternalTextToUtf8(inhalt);
  int nr = 0;
  std::size_t start = 0;
  while (start < inhalt.size()) {
    std::size_t ende = inhalt.find('\n', start);
    if (ende == std::string::npos) ende = inhalt.size();
    const std::string line = plat::Trim(std::string_view(inhalt).substr(start, ende - start));
    start = ende + 1;
    ++nr;
    if (line.empty() || line[0] == '#') continue;
    std::string felder[3];
    double wert = 0;
    std::uint16_t von = 0, nach = 0;
    const char* fehler = nullptr;
    if (!Split(line, felder))
      fehler = "expected value;source unit;target unit";
    else if (!plat::ParseDouble(felder[0], wert))
      fehler = "the value is not a number";
    else if (!ParseKey(felder[1], von) || !ParseKey(felder[2], nach))
      fehler = "a unit key is not a hexadecimal number of at most 4 digits";
    else if (!EinheitListe().Find(von) || !EinheitListe().Find(nach))
      fehler = "the unit table has no such unit key";
    else if ((von >> 8) != (nach >> 8))
      fehler = "the two units measure different quantities";
    if (fehler) {
      std::fprintf(stderr, "unitconv: %s line %d: %s: \"%s\"\n", pfad.c_str(), nr, fehler, line.c_str());
      return 1;
    }
    CWDouble w;
    w.Init(0, 0, 0, 0, CWerte::EING_DOUBLE, nach, von, 0, 0, 0, 0.0, 0.0);
    w.m_dWert = wert;
    const std::string intern = w.GetText(true);
    const std::string anzeige = w.GetText(false);
    std::printf("%s %s = %s %s\n", intern.c_str(), EinheitListe().GetEinheitName(von).c_str(), anzeige.c_str(),
                w.GetEinheitName().c_str());
  }
  return 0;
}
