#include "exchange/result_lines.h"

#include "calc/chimney_top.h"

std::vector<CErgebnisZeile> LeseErgebnisZeilen(CSKopf& kopf, unsigned) {
  std::vector<CErgebnisZeile> zeilen;
  int* cursor = nullptr;
  CErgebnisZeile z;
  // The chimney top counts its lines itself; the bound only guards against a cursor that never
  // reaches its end.
  for (int schutz = 0; schutz < 200; ++schutz) {
    z = {};
    if (!kopf.GetWerteZeile(cursor, z.name, z.wert, z.einheit, 0, 0)) break;
    const int nummer = cursor != nullptr ? *cursor : 0;
    if (nummer >= 100) break;
    z.art = nummer % 10;
    zeilen.push_back(z);
  }
  return zeilen;
}

std::string ErgebnisZeilenText(const CErgebnisZeile& z) { return z.name + " = " + z.wert + " " + z.einheit; }

bool ErgebnisWertOk(const std::string& wert) { return wert.empty() || wert[0] != '-'; }
