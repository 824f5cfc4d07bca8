// Tender listings of every product system: an installation the calculation program wrote, with the
// system put in (single and multiple occupancy, types AL and FU, air-flue), and a chimney template
// of the system with a connecting piece. Renew with QK_UPDATE_GOLDEN=1 and read the difference.
#include "golden_support.h"

namespace exttest {
namespace {

// Each case runs in a fixed order: reset, derive the options, convert, compare the listing, then
// look up the articles. The last two read the document that the conversion filled, so nothing may
// clear it in between.
class GoldenProductSystems : public ExtensionTest {
 protected:
  // Document and log both have to be emptied, since the listing prints the lines as well as the
  // questions and messages. Leftovers of one case would otherwise appear in the golden file of the
  // next.
  void Neu() {
    vClearVELK();
    protokoll_ = Protokoll();
  }
  // Every line with an article number is a priced catalogue article (gaps are empty lines).
  void KatalogVollstaendig(const std::string& fall) {
    // Looks at more than the golden listing does: sections numbered below 1 and articles of
    // quantity 0 are left out there but are checked here.
    for (const auto& s : doc_->Abschnitte)
      for (const auto& a : s->Artikel) {
        if (a->ArtNr.m_strWert.empty()) continue;
        // A new record for each line, so that a failed lookup cannot pass the price check with the
        // price of the line before.
        CZVArtikel art;
        EXPECT_TRUE(facade_->LoadArtikel(CQUARNString(a->ArtNr.m_strWert), art)) << fall << ": " << a->ArtNr.m_strWert;
        EXPECT_GT(art.m_PreisEuro, 0) << fall << ": " << a->ArtNr.m_strWert;
      }
  }
};

// The replacement needs this exact text, changes its first occurrence only and does nothing when
// the text is absent. The three constants search for the same text, so a case should use just one
// of them.
const std::pair<std::string, std::string> kTypAL{"TYP=\"KONV\" LAS=\"NEIN\"", "TYP=\"AL\" LAS=\"NEIN\""};
const std::pair<std::string, std::string> kTypFU{"TYP=\"KONV\" LAS=\"NEIN\"", "TYP=\"FU\" LAS=\"NEIN\""};
const std::pair<std::string, std::string> kLAS{"TYP=\"KONV\" LAS=\"NEIN\"", "TYP=\"AL\" LAS=\"JA\""};

// The numbers here are those of the calculation program, 20 for instance, where the templates
// below use the tender program's 76. Each replaces one SYSTEM=-1 in order of appearance, so a list
// that is too short leaves the later sections without a system.
TEST_F(GoldenProductSystems, CalculatedInstallationsOfEverySystem) {
  const Installation faelle[] = {
      {"single_occupancy.tag", {20, 20}, {kTypAL}, "system_dolvex_al.txt"},
      {"calculated_stove.tag", {21, 21}, {kTypFU}, "system_pasmir_fu.txt"},
      {"calculated_stove.tag", {22, 22}, {kLAS}, "system_torvel_air_flue.txt"},
      {"calculated_stove.tag", {25, 25}, {}, "system_keldrix_pro.txt"},
      {"single_occupancy.tag", {26, 26}, {kTypAL}, "system_keldrix_sl_al.txt"},
      {"calculated_stove.tag", {27, 27}, {kLAS}, "system_ziro_plus_air_flue.txt"},
      {"multiple_occupancy.tag", {53, 53, 53, 53, 53, 53}, {}, "system_ziro_underpressure_multiple.txt"},
      {"calculated_stove.tag", {54, 54}, {kTypFU}, "system_ziro_overpressure_fu.txt"},
      {"calculated_stove.tag", {29, 29}, {kLAS}, "system_dorvik_air_flue.txt"},
      {"calculated_stove.tag", {52412, 52412}, {}, "system_selvo_flex.txt"},
      {"single_occupancy.tag", {52411, 52411}, {kTypFU}, "system_selvo_rigid_fu.txt"},
      {"calculated_stove.tag", {52413, 52413}, {kLAS}, "system_selvo_concentric_air_flue.txt"},
  };
  for (const Installation& f : faelle) {
    Neu();
    ASSERT_TRUE(Uebernehmen(f)) << f.golden;
    VergleicheGolden(Liste(*doc_, protokoll_), f.golden);
    // Also runs while the golden files are being renewed, so a new listing with an unpriced
    // article still fails.
    KatalogVollstaendig(f.golden);
  }
}

TEST_F(GoldenProductSystems, TemplatesOfEverySystem) {
  struct Fall {
    int sys, durchm;
    double laenge;
    // With -1 and diameter 0 the VERBIND element is still written, carrying those values.
    int verbSys, verbDurchm;
    const char* golden;
  };
  const Fall faelle[] = {
      {76, 150, 8, 76, 130, "template_dolvex.txt"},
      {80, 200, 6, 80, 200, "template_pasmir.txt"},
      {60, 80, 4, 60, 80, "template_torvel.txt"},
      {100, 80, 10, 76, 80, "template_keldrix_pro.txt"},
      {110, 130, 9, 110, 130, "template_keldrix_sl.txt"},
      {180, 80, 5, -1, 0, "template_ziro_plus.txt"},
      {185, 150, 7, 185, 150, "template_ziro_underpressure.txt"},
      {190, 180, 7, 190, 180, "template_ziro_overpressure.txt"},
      {200, 110, 6, -1, 0, "template_dorvik.txt"},
      {300, 80, 14, -1, 0, "template_selvo_flex.txt"},
      {310, 110, 8, 310, 110, "template_selvo_rigid.txt"},
      {320, 80, 4, 320, 80, "template_selvo_concentric.txt"},
  };
  for (const Fall& f : faelle) {
    Neu();
    // The connecting piece comes first in the text, so its two values precede those of the chimney
    // in the arguments. Its length is always 1.
    const std::string vorlage = plat::Format(
        "<SCHORNTEMPLATE><VERBIND SYSTEM=%d DURCHM=%d LAENGE=1><SCHORN SYSTEM=%d DURCHM=%d LAENGE=%g></SCHORNTEMPLATE>",
        f.verbSys, f.verbDurchm, f.sys, f.durchm, f.laenge);
    std::string optionen;
    // Preset to 1, the value that means go on; the option derivation can change it, and the case
    // must then stop before converting.
    int ergebnis = 1;
    GetOptionen(f.sys, f.verbSys, 2, vorlage, optionen, &ergebnis);
    ASSERT_EQ(ergebnis, 1) << f.golden;
    CSP_Zenth2VELK k;
    k.vGetTemplateString(vorlage, optionen);
    VergleicheGolden(Liste(*doc_, protokoll_), f.golden);
    KatalogVollstaendig(f.golden);
  }
}

}  // namespace
}  // namespace exttest
