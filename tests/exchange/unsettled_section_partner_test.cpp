// Partner mode: an installation whose chimney section does not settle is answered with the
// no-solution warning, never with results.
#include <gtest/gtest.h>

#include "exchange/batch_run.h"
#include "tests/document/run_test_support.h"
#include "tests/exchange/exchange_test_support.h"
#include "tests/exchange/partner_run_test_support.h"

namespace {

using PartnerUnruhig = partnertest::PartnerlaufBerechnet;

TEST_F(PartnerUnruhig, SectionThatDoesNotSettleGivesTheNoSolutionWarning) {
  // The same installation is calculated when its loop may take its passes.
  auto ruhig = run_support::BaueEinfach(run_support::OelStahl());
  ruhig->OnBerechnung();
  ASSERT_EQ(ruhig->m_bBerechnet, 1);
  CZenthorDoc::SetAktivesDokument(nullptr);

  exchange_support::SchreibeDatei(AustauschModus().partnerEin, "P\tdHw\t8\r\n");
  auto doc = run_support::BaueEinfach(run_support::OelStahl());
  doc->m_arrSchorn[0]->m_nMaxDurchlaeufe = 1;
  doc->OnBerechnung();
  EXPECT_EQ(doc->m_bBerechnet, 0);
  HandOverVelk(*doc);
  EXPECT_EQ(exchange_support::LiesDatei(AustauschModus().partnerAus),
            "*\tWARNING\tEs wurde keine rechnerische L\xF6sung gefunden.\r\ni\tlieferbar\t0");
  // The request is left as it was: no result lines are appended.
  EXPECT_EQ(exchange_support::LiesDatei(AustauschModus().partnerEin), "P\tdHw\t8\r\n");
  CZenthorDoc::SetAktivesDokument(nullptr);
}

}  // namespace
