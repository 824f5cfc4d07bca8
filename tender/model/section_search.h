// What one section search found, kept by its document for the next section of the same system
// and diameter: a take-over builds hundreds of sections from a few catalogue lists, and each
// search would otherwise run the same query and read the same records again. The kept lines are
// the ones the sections hold: every section of the same search shares them (see Zeilenplatz).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class CDaBa;
class CVelkArtikel;

namespace velk {

class AbschnittsSuchMerker {
 public:
  // The lines of one search, priced in the currency and VAT rate named here; the sections that
  // took them share them.
  struct Treffer {
    std::vector<std::shared_ptr<CVelkArtikel>> zeilen;
    int hatSonder = 0;
    bool inEuro = true;
    double mwstSatz = 0.0;  // [%]
  };
  // The record states of the tables a search reads; see plat::dbase::Table::Generation.
  using Stand = std::array<std::uint64_t, 5>;
  // Searched system and diameter, then the section's system, diameter and system text (the
  // lines start from them).
  using Schluessel = std::tuple<int, int, int, int, std::string>;

  AbschnittsSuchMerker();
  ~AbschnittsSuchMerker();
  AbschnittsSuchMerker(const AbschnittsSuchMerker&) = delete;
  AbschnittsSuchMerker& operator=(const AbschnittsSuchMerker&) = delete;

  // The state of `db`'s tables now (changes by other programs are looked for first).
  static Stand StandVon(CDaBa& db);
  // The kept result for `k`, or null when the tables must be asked; a different database or
  // state forgets every kept result.
  const Treffer* Finde(const CDaBa* db, const Stand& s, const Schluessel& k);
  // Keeps `t` as the result for `k` of the database and state of the last Finde; returns it.
  const Treffer& Merke(const Schluessel& k, Treffer t);

 private:
  const CDaBa* db_ = nullptr;
  Stand stand_{};
  std::map<Schluessel, Treffer> treffer_;
};

}  // namespace velk
