// Opens the seven article tables from arbitrary bytes (a damaged catalogue delivered to a
// customer) and runs the article database's lookups, saves and the section search on them.
// Input layout: for each table in the order SONDERAR, SYSTEMS, SYSARTI, ZUORD, MASZE, ARTIKEL,
// EXTRA a 2-byte length and that many bytes of its .DBF; the rest is the .DBT of ARTIKEL. A table
// whose part is missing is left out of the folder (the database creates it).
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/ui_hooks.h"
#include "fuzz_folder.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/dll_database.h"

namespace {

namespace db = plat::dbase;

const std::string& Folder() {
  static const fuzzsupport::FuzzFolder folder("articledb");
  return folder.Path();
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// The first few article numbers, match codes and system numbers the fuzzed tables hold.
void Probe(CDaBa& daba) {
  CDLLDatabase facade(&daba);
  std::string text;
  CSystemVector systeme;
  daba.LoadSysteme(systeme, false);
  for (const CSystem& s : systeme) {
    CSystem system;
    facade.LoadSystem(s.m_SysNr, system);
    facade.LoadAusschrText(s.m_SysNr, 0, text);
    facade.LoadAusschrText(s.m_SysNr, 1, text);
    facade.LoadWarengruppe(s.m_SysNr);
    daba.GetSysNrByText(s.Text(0));
  }
  if (daba.m_pArtikel && daba.m_pArtikel->IsOpen()) {
    int steps = 0;
    for (int rc = daba.m_pArtikel->Top(); rc == db::kSuccess && steps < 20; rc = daba.m_pArtikel->Skip(1), ++steps) {
      const std::string nr = Str4ToCString(daba.m_pArtikel->m_ARTNR);
      const std::string match = Str4ToCString(daba.m_pArtikel->m_MATCH);
      const int sys = daba.m_pArtikel->m_SYSNR.Int();
      const int durchm = daba.m_pArtikel->m_DURCHM.Int();
      CZVArtikel art;
      facade.LoadArtikel(nr, art);
      facade.LoadArtikelByMatch(match, art);
      int zuord = 0;
      double wert = 0;
      facade.GetArtikelMasz(nr, "NL", zuord, wert);
      facade.GetArtikelMasz(nr, "Zuordnung", zuord, wert);
      CVelkArtikelDaten line;
      if (daba.m_pArtikel->SeekArtNr(nr) == 0) daba.m_pArtikel->ToVelkArtikel(line);
      daba.m_pSysArti->GetSysNrByArtNr(nr);
      daba.m_pSysArti->GetDurchmByArtNr(nr);
      daba.SaveSysArti(nr, sys, durchm, "", false);
      const std::string query =
          "(SYSARTI->SYSNR=" + std::to_string(sys) + ").AND.(SYSARTI->DURCHM=" + std::to_string(durchm) + ")";
      int n = 0;
      for (int q = daba.m_pSysArti->RunQuery(query, "SYSARTI->SORT+ARTIKEL->ARTBEZ1+ARTIKEL->ARTBEZ2");
           q == 0 && n < 50; q = daba.m_pSysArti->SkipRelation(1), ++n)
        Str4ToCString(daba.m_pArtikel->m_ARTBEZ1);
      if (!daba.m_pArtikel->IsOpen()) break;
    }
    daba.m_pArtikel->GetVersionText();
  }
  daba.GetExtraListe(text);
  double dm = 0, euro = 0;
  daba.LoadExtra(1, text, dm, euro);
  daba.SaveExtra(-1, "Fuzz", 1.0, 0.5);
  daba.DeleteExtra(1);
  CZVArtikel neu;
  neu.m_ArtNr = "FUZZ-1";
  daba.SaveArtikel(neu, false);
  daba.SaveSonderart(neu, false);
  daba.DeleteArtikel("FUZZ-1");
  daba.DeleteSonderart("FUZZ-1");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDNO; });
    return true;
  }();
  (void)quiet;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) std::filesystem::remove(entry.path(), ec);
  size_t pos = 0;
  for (const char* name : CDaBa::kTabellenNamen) {
    if (pos + 2 > size) break;
    size_t len = static_cast<size_t>(data[pos] | data[pos + 1] << 8);
    pos += 2;
    if (len > size - pos) len = size - pos;
    WriteFile(Folder() + "/" + name + ".DBF", data + pos, len);
    pos += len;
  }
  if (pos < size) WriteFile(Folder() + "/ARTIKEL.DBT", data + pos, size - pos);

  CDaBa daba;
  daba.SetMessageHook([](int, const std::string&) {});
  daba.SetDbPfad(Folder());
  daba.Open();
  Probe(daba);
  daba.Close();
  return 0;
}
