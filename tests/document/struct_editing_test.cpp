// Editing helpers of the calculation document and the document-side steps of the pipe-section
// pages: comparisons, copies onto other sections, joining and splitting, rehabilitation, and the
// questions 1061/1062 asked through the document's question sink or the message-box hook.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/document_query.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "struct_test_support.h"

namespace fs = std::filesystem;

namespace {

// Fixture for the editing steps, which reach the user through process-wide hooks. SetUp swaps in a
// message-box handler that records each text and answers with antwort_, an empty set of structure
// dialogs and restriction preset 0. Tests then build a structure, fill its sections, run one
// document step and check both the data and what was asked.
class EditTest : public structtest::DokumentTest {
 protected:
  void SetUp() override {
    DokumentTest::SetUp();
    einschraenkung_ = CZenthorDoc::GetEinschraenkung();
    CZenthorDoc::SetEinschraenkung(0);
    // The lambda reads antwort_ when it is called, so a test can change the answer at any point
    // after SetUp. It also captures this, so it must be unregistered before the fixture is gone.
    alteBox_ = SetMessageBoxHandler([this](const std::string& t, const std::string&, unsigned) {
      fragen_.push_back(t);
      return antwort_;
    });
    alteDialoge_ = RegistriereStrukturDialoge({});
  }
  // The handler, dialogs and preset are global and would leak into later tests, so the values
  // saved in SetUp go back before the base class destroys the document.
  void TearDown() override {
    SetMessageBoxHandler(alteBox_);
    RegistriereStrukturDialoge(alteDialoge_);
    CZenthorDoc::SetEinschraenkung(einschraenkung_);
    DokumentTest::TearDown();
  }

  // A single occupancy with `n` chimney sections, one connecting piece and one heat generator.
  void Baue(int n) {
    // The setting holds one less than the number of sections: Baue(3) stores 2 and yields S(0) to
    // S(2). In the same way, 0 for m_AbsVerb yields one connecting piece.
    CAufBauE& a = doc_->m_AufBau;
    a.m_AbsSchorn.m_nWert = n - 1;
    a.m_AbsVerb.m_nWert = 0;
    doc_->BuildStructureSingle();
  }
  // Values a section's check accepts.
  static void Fuelle(CRohr& r, double l, double d) {
    // Length and height both get l, so joined sections must add up in both. Area, section type and
    // resistances stay as they are; a test that depends on them sets them itself.
    r.m_L.m_dWert = l;
    r.m_H.m_dWert = l;
    r.m_QForm.m_nWert = QFORM_RUND;
    r.m_Dh.m_dWert = d;
    r.m_r.m_dWert = 0.001;
    r.m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert = 0.02;
    r.m_Wandaufbau.m_Schichten[0].m_Wlz.m_dWert = 0.5;
    r.m_nEingabeStatus = 1;
  }
  int einschraenkung_ = 0;
  MessageBoxHandler alteBox_;
  CStrukturDialoge alteDialoge_;
  std::vector<std::string> fragen_;
  int antwort_ = IDYES;
};

TEST_F(EditTest, CrossSectionAndWallComparisons) {
  Baue(2);
  Fuelle(*S(0), 5.0, 0.2);
  CSchorn kopie;
  kopie = *S(0);
  // The comparison returns 0 for equal and 1 for changed. From here on kopie differs in diameter,
  // so each later 0 against it comes from a rule that suppresses the comparison, not from equal
  // data.
  EXPECT_EQ(doc_->IstQuerschnittGeaendert(*S(0), kopie), 0);
  kopie.m_Dh.m_dWert = 0.25;
  EXPECT_EQ(doc_->IstQuerschnittGeaendert(*S(0), kopie), 1);
  // Shaft dimensions count only for a section with a shaft.
  CSchorn schacht;
  schacht = *S(0);
  schacht.m_MantelDh.m_dWert = 0.4;
  EXPECT_EQ(doc_->IstQuerschnittGeaendert(*S(0), schacht), 0);
  // Both sides get the same type, so the only difference left is the shaft diameter of 0.4, which
  // was ignored while the type was 0.
  S(0)->m_nArt = 1;
  schacht.m_nArt = 1;
  EXPECT_EQ(doc_->IstQuerschnittGeaendert(*S(0), schacht), 1);
  // State neither complete nor to be reviewed, a split part, a breeches piece in the chimney.
  S(0)->m_nEingabeStatus = 2;
  EXPECT_EQ(doc_->IstQuerschnittGeaendert(*S(0), kopie), 0);
  S(0)->m_nEingabeStatus = 3;
  EXPECT_EQ(doc_->IstQuerschnittGeaendert(*S(0), kopie), 1);
  S(0)->m_bTeilstueck = 1;
  EXPECT_EQ(doc_->IstQuerschnittGeaendert(*S(0), kopie), 0);
  S(0)->m_bTeilstueck = 0;
  S(0)->m_bAufsatz = 1;  // a top attachment is compared like any other section
  EXPECT_EQ(doc_->IstQuerschnittGeaendert(*S(0), kopie), 1);
  S(0)->m_bAufsatz = 0;
  // With this value the cross-section comparison is off for S(0), although the same pair counted
  // as changed one step earlier. The setting stays on for the construction checks below, which
  // still report a change.
  doc_->m_AufBau.m_Hosenstueck.m_nWert = 2;
  EXPECT_EQ(doc_->IstQuerschnittGeaendert(*S(0), kopie), 0);

  CSchorn wand;
  wand = *S(0);
  EXPECT_EQ(doc_->IstWandaufbauGeaendert(*S(0), wand), 0);
  wand.m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert = 0.05;
  EXPECT_EQ(doc_->IstWandaufbauGeaendert(*S(0), wand), 1);  // a changed construction still counts
  // For the construction, the split mark on the second argument alone is enough to suppress the
  // result.
  wand.m_bTeilstueck = 1;
  EXPECT_EQ(doc_->IstWandaufbauGeaendert(*S(0), wand), 0);
}

TEST_F(EditTest, CopiesToAllSectionsSkipFirstWithBreechesPiece) {
  Baue(3);
  // Lengths become 2, 3 and 4, so a length copied by mistake from the source, which carries 99,
  // would show in any section.
  for (int i = 0; i < 3; ++i) Fuelle(*S(i), 2.0 + i, 0.2);
  S(2)->m_bAufsatz = 1;
  CSchorn quelle;
  quelle = *S(1);
  quelle.m_Dh.m_dWert = 0.3;
  quelle.m_L.m_dWert = 99.0;
  quelle.m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert = 0.07;
  doc_->m_AufBau.m_Hosenstueck.m_nWert = 2;
  doc_->KopiereQuerschnittAufAlle(quelle);
  EXPECT_DOUBLE_EQ(S(0)->m_Dh.m_dWert, 0.2);  // first section left out
  EXPECT_DOUBLE_EQ(S(1)->m_Dh.m_dWert, 0.3);
  EXPECT_DOUBLE_EQ(S(1)->m_L.m_dWert, 3.0);   // only the cross-section is copied
  EXPECT_DOUBLE_EQ(S(2)->m_Dh.m_dWert, 0.3);  // the top attachment is a section like the others
  EXPECT_EQ(S(2)->m_bAufsatz, 1);             // and stays the top attachment
  // Guards against the selective take-over leaving assignment itself restricted: an ordinary copy
  // must still bring length and diameter along.
  CSchorn ganz;
  ganz = *S(1);  // a plain copy after the take-over still copies everything
  EXPECT_DOUBLE_EQ(ganz.m_L.m_dWert, 3.0);
  EXPECT_DOUBLE_EQ(ganz.m_Dh.m_dWert, 0.3);
  // Without the breeches piece the first section is a target again. It still has diameter 0.2
  // because the earlier copy skipped it, so this shows that the second copy brings the wall
  // thickness 0.07 but not the source's 0.3.
  doc_->m_AufBau.m_Hosenstueck.m_nWert = 0;
  doc_->CopySchornDatenToOthers(quelle);
  EXPECT_DOUBLE_EQ(S(0)->m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert, 0.07);
  EXPECT_DOUBLE_EQ(S(0)->m_Dh.m_dWert, 0.2);
  EXPECT_DOUBLE_EQ(S(0)->m_L.m_dWert, 2.0);
  ganz = *S(0);
  EXPECT_DOUBLE_EQ(ganz.m_L.m_dWert, 2.0);
  EXPECT_DOUBLE_EQ(ganz.m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert, 0.07);
}

TEST_F(EditTest, CopyToSameTypeKeepsNumbersAndStructureMarks) {
  doc_->m_nBelegungsArt = 1;
  CAufBauE& a = doc_->m_AufBau;
  a.m_Belegungen.m_nWert = 1;
  a.m_AnzWaerme[0].m_nWert = 3;
  // Five connecting pieces in one occupancy: columns 0 to 2 go into group 1, columns 3 and 4 into
  // group 2. A copy from group 1 must therefore reach three pieces and leave two alone.
  for (int c = 0; c < 5; ++c) a.m_GruppeVerb.At(0, c).m_nWert = c < 3 ? 1 : 2;
  doc_->BuildStructureMulti();
  ASSERT_EQ(doc_->m_arrVerb.GetSize(), 5);
  CVerb* quelle = nullptr;
  // The source is looked up by its position number, so the test does not depend on the order of
  // the array.
  for (int i = 0; i < 5; ++i)
    if (V(i)->m_nPosition == 1) quelle = V(i);
  ASSERT_NE(quelle, nullptr);
  ASSERT_EQ(quelle->m_nGruppe, 1);
  quelle->m_L.m_dWert = 4.25;
  std::vector<int> anschluss;
  for (int i = 0; i < 5; ++i) anschluss.push_back(V(i)->m_bAnschluss);
  doc_->CopyVerbToSameType(*quelle);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const bool gleicheGruppe = V(i)->m_nGruppe == 1;
    // Comparing two booleans checks both directions: group 1 must have 4.25, and the other group
    // must not.
    EXPECT_EQ(V(i)->m_L.m_dWert == 4.25, gleicheGruppe);
    EXPECT_EQ(V(i)->m_nBelegung, 1);
    EXPECT_EQ(V(i)->m_bAnschluss, anschluss[static_cast<std::size_t>(i)]);
  }
  // A copy that also carried the source's position would give several pieces the number 1. Sorting
  // makes the check independent of array order while still requiring 1 to 5 exactly once.
  std::vector<int> positionen;
  for (int i = 0; i < 5; ++i) positionen.push_back(V(i)->m_nPosition);
  std::sort(positionen.begin(), positionen.end());
  EXPECT_EQ(positionen, (std::vector<int>{1, 2, 3, 4, 5}));
  // Group 0 copies nothing.
  quelle->m_nGruppe = 0;
  // A new value, 8.0, is needed because the group already holds 4.25 from the first copy, which
  // would hide an unwanted second one.
  quelle->m_L.m_dWert = 8.0;
  doc_->CopyVerbToSameType(*quelle);
  for (int i = 0; i < 5; ++i)
    if (V(i) != quelle) {
      EXPECT_NE(V(i)->m_L.m_dWert, 8.0);
    }
}

TEST_F(EditTest, FindModulAndCurrentIndices) {
  Baue(2);
  // Sections are counted from 1 here, so number 2 is S(1) and number 3 is past the end and gives
  // null. The chimney top is found even with the numbers 5, 5.
  EXPECT_EQ(doc_->FindModul(MODUL_SCHORN, 2, 0), static_cast<CQUARNBase*>(S(1)));
  EXPECT_EQ(doc_->FindModul(MODUL_VERB, 1, 1), static_cast<CQUARNBase*>(V(0)));
  EXPECT_EQ(doc_->FindModul(MODUL_SKOPF, 5, 5), static_cast<CQUARNBase*>(&doc_->m_SKopf));
  EXPECT_EQ(doc_->FindModul(MODUL_SCHORN, 3, 0), nullptr);
  EXPECT_EQ(doc_->FindModul(MODUL_ABZWEIG, 0, 0), nullptr);
  doc_->SetCurrentSchorn(S(1));
  EXPECT_EQ(doc_->m_nAktSchorn, 1);
  // A section outside the document's array sets the index back to 0. It was 1 just before, so the
  // fallback is visible.
  CSchorn fremd;
  doc_->SetCurrentSchorn(&fremd);
  EXPECT_EQ(doc_->m_nAktSchorn, 0);
}

TEST_F(EditTest, JoiningSectionsAddsLengthsOrLeavesBothUnchanged) {
  Baue(2);
  Fuelle(*S(0), 3.0, 0.2);
  Fuelle(*S(1), 4.0, 0.2);
  // Both counters are passed by pointer and updated by a successful join: 2 sections become 1, and
  // the split mark goes from 1 to 0.
  int anzahl = 2, geteilt = 1;
  bool gefragt = false;
  // A dialog that answers false stops the join, with result 0 and the length still 3. With no
  // dialog registered the join goes ahead, unlike a split, which does nothing without its dialog.
  RegistriereStrukturDialoge({[&](int, double) {
                                gefragt = true;
                                return false;
                              },
                              {}});
  EXPECT_EQ(doc_->ZusammRohr(0, 0.0, S(1), S(0), &anzahl, &geteilt), 0);
  EXPECT_TRUE(gefragt);
  EXPECT_DOUBLE_EQ(S(0)->m_L.m_dWert, 3.0);
  RegistriereStrukturDialoge({});
  // The third argument is merged into the fourth: S(0) keeps its place and grows from 3 to 3 + 4 =
  // 7.
  EXPECT_EQ(doc_->ZusammRohr(0, 0.0, S(1), S(0), &anzahl, &geteilt), 1);
  EXPECT_DOUBLE_EQ(S(0)->m_L.m_dWert, 7.0);
  EXPECT_DOUBLE_EQ(S(0)->m_H.m_dWert, 7.0);
  EXPECT_EQ(anzahl, 1);
  EXPECT_EQ(geteilt, 0);

  // Resistances that do not fit into the kept section's free entries: nothing changes.
  Fuelle(*S(1), 4.0, 0.2);
  // Every free entry of both sections is occupied, and with different types, so S(0) has no room
  // for those of S(1) and no equal entry to add them to.
  for (int i = 0; i < CZeta::ANZ_FREI; ++i) {
    S(0)->m_Zeta.m_Eintrag[i].m_nTyp = CEinzelWiderstand::TYP_KNIE_1;
    S(0)->m_Zeta.m_Eintrag[i].m_Anzahl.m_nWert = 1;
    S(1)->m_Zeta.m_Eintrag[i].m_nTyp = CEinzelWiderstand::TYP_KNIE_2;
    S(1)->m_Zeta.m_Eintrag[i].m_Anzahl.m_nWert = 1;
  }
  const CZeta vorher = S(0)->m_Zeta;
  fragen_.clear();
  EXPECT_EQ(doc_->ZusammRohr(0, 0.0, S(1), S(0), &anzahl, &geteilt), 0);
  EXPECT_DOUBLE_EQ(S(0)->m_L.m_dWert, 7.0);
  EXPECT_TRUE(S(0)->m_Zeta == vorher);
}

TEST_F(EditTest, BreechesSplitProposesHalfAreaDiameter) {
  Baue(2);
  Fuelle(*S(0), 6.0, 0.2);
  // Fuelle does not set the area, so it is given by hand to match diameter 0.2: pi / 4 * 0.04 =
  // 0.0314159. Half of it is 0.015708, whose circle has diameter 0.1414, hence the expected 0.141.
  S(0)->m_A.m_dWert = 0.0314159;
  S(1)->m_nEingabeStatus = 0;
  S(1)->m_nBelegung = 2;
  CSplitDaten gesehen;
  // The dialog receives the proposal and writes the two parts back through the reference. Lengths
  // 2 and 4 add up to the 6 of the original section.
  RegistriereStrukturDialoge({{}, [&](CSplitDaten& d) {
                                gesehen = d;
                                d.dL[0] = 2.0;
                                d.dL[1] = 4.0;
                                d.dH[0] = 2.0;
                                d.dH[1] = 4.0;
                                return true;
                              }});
  doc_->SplitRohr(1, 1, 1);
  EXPECT_DOUBLE_EQ(gesehen.dGesamtL, 6.0);
  EXPECT_EQ(doc_->m_bGeteilt, 1);
  EXPECT_DOUBLE_EQ(S(1)->m_Dh.m_dWert, 0.141);
  EXPECT_DOUBLE_EQ(S(0)->m_L.m_dWert, 2.0);
  EXPECT_DOUBLE_EQ(S(1)->m_L.m_dWert, 4.0);
  EXPECT_EQ(S(1)->m_nBelegung, 2);  // the second part keeps its numbers
  EXPECT_EQ(S(1)->m_bTeilstueck, 1);
  EXPECT_EQ(doc_->m_nAktSchorn, 1);
  EXPECT_EQ(doc_->m_nNachBefehl, qkcmd::ID_SCHORNSTEIN);
}

// The breeches-piece position command calculates the split installation at once; a split the
// user cancels calculates nothing.
TEST_F(EditTest, BreechesPositionCommandCalculatesAfterTheSplit) {
  // Both runs share one document. Cancelling goes first, so its check of m_bGeteilt is not
  // affected by an earlier successful split.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    fragen_.clear();
    Baue(2);
    Fuelle(*S(0), 6.0, 0.2);
    S(1)->m_nEingabeStatus = 0;
    doc_->m_AufBau.m_Hosenstueck.m_nWert = 2;
    // Set to 1 as a marker: the calculate command clears it, so it tells whether that command ran.
    doc_->m_bBerechnet = 1;
    RegistriereStrukturDialoge({{}, [ok](CSplitDaten&) { return ok; }});
    EXPECT_EQ(doc_->OnLageHosenstueck(), ok);
    EXPECT_EQ(doc_->m_bGeteilt, ok ? 1 : 0);
    if (ok) {
      // The calculate command ran: this installation is not complete, so it says so.
      EXPECT_EQ(doc_->m_bBerechnet, 0);
      EXPECT_EQ(std::count(fragen_.begin(), fragen_.end(), LoadString(186)), 1);
    } else {
      EXPECT_EQ(doc_->m_bBerechnet, 1);
      EXPECT_TRUE(fragen_.empty());
    }
  }
}

TEST_F(EditTest, SplitWithoutDialogChangesNothing) {
  Baue(2);
  Fuelle(*S(0), 6.0, 0.2);
  S(1)->m_nEingabeStatus = 0;
  // SetUp registered an empty dialog set, so there is nobody to confirm the parts. S(1) was never
  // filled and must keep length 0.
  doc_->SplitRohr(0, 1, 1);
  EXPECT_EQ(doc_->m_bGeteilt, 0);
  EXPECT_DOUBLE_EQ(S(1)->m_L.m_dWert, 0.0);
}

TEST_F(EditTest, RehabilitationMovesThePipeIntoTheShaftAndBack) {
  Baue(2);
  Fuelle(*S(0), 5.0, 0.2);
  Fuelle(*S(1), 5.0, 0.25);
  S(1)->m_nArt = 2;  // has a shaft already: untouched when switching on
  S(0)->m_Bezeichnung.m_strWert = "Mauerwerk";
  // Switching on moves diameter and description from pipe to shaft, then empties the pipe and
  // marks its diameter as a proposal. Status 3 sends the section back for review, since the new
  // pipe has yet to be entered.
  doc_->ConvertSchornSanierung(1, 0);
  EXPECT_DOUBLE_EQ(S(0)->m_MantelDh.m_dWert, 0.2);
  EXPECT_EQ(S(0)->m_MantelBezeichnung.m_strWert, "Mauerwerk");
  EXPECT_DOUBLE_EQ(S(0)->m_Dh.m_dWert, 0.0);
  EXPECT_EQ(S(0)->m_Dh.m_nStatus, CWerte::STATUS_VORSCHLAG);
  EXPECT_TRUE(S(0)->m_Bezeichnung.m_strWert.empty());
  EXPECT_EQ(S(0)->m_nEingabeStatus, 3);
  EXPECT_DOUBLE_EQ(S(1)->m_Dh.m_dWert, 0.25);
  EXPECT_EQ(S(1)->m_nEingabeStatus, 1);
  // Switching off brings the shaft data back into the pipe (complete sections with a shaft).
  S(0)->m_nEingabeStatus = 1;
  S(0)->m_nArt = 2;
  doc_->ConvertSchornSanierung(0, 0);
  EXPECT_DOUBLE_EQ(S(0)->m_Dh.m_dWert, 0.2);
  EXPECT_EQ(S(0)->m_Bezeichnung.m_strWert, "Mauerwerk");
  EXPECT_DOUBLE_EQ(S(0)->m_MantelDh.m_dWert, 0.0);
}

// --- the chimney-section page's take-over ---------------------------------------------------------------

class TakeOverTest : public EditTest {
 protected:
  // Three complete sections and an edited copy of the middle one.
  void Vorbereiten() {
    Baue(3);
    for (int i = 0; i < 3; ++i) Fuelle(*S(i), 4.0, 0.2);
    std::string text;
    ASSERT_EQ(S(1)->fnPlausi(&text, nullptr), 0) << text;
    // Copied only after the check has run, so anything the check wrote into the section is in both
    // and cannot count as a change.
    kopie_ = *S(1);
  }
  CSchorn kopie_;
};

TEST_F(TakeOverTest, ChangedCrossSectionIsCopiedAfterYes) {
  Vorbereiten();
  kopie_.m_Dh.m_dWert = 0.25;
  antwort_ = IDYES;
  EXPECT_TRUE(doc_->UebernehmeSchornDialog(*S(1), kopie_));
  // Only the diameter differs, so the construction question 1062 must not appear.
  ASSERT_EQ(fragen_.size(), 1u);
  EXPECT_EQ(fragen_[0], LoadString(1061));
  EXPECT_DOUBLE_EQ(S(0)->m_Dh.m_dWert, 0.25);
  EXPECT_DOUBLE_EQ(S(2)->m_Dh.m_dWert, 0.25);
  EXPECT_TRUE(doc_->IsModified());
}

TEST_F(TakeOverTest, NoLeavesTheOtherSections) {
  Vorbereiten();
  kopie_.m_Dh.m_dWert = 0.25;
  kopie_.m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert = 0.04;
  // The answer concerns the other sections only: S(1) still takes the edited 0.25, while S(0)
  // keeps 0.2 and its wall of 0.02. Saying no to the first question does not skip the second.
  antwort_ = IDNO;
  doc_->UebernehmeSchornDialog(*S(1), kopie_);
  ASSERT_EQ(fragen_.size(), 2u);
  EXPECT_EQ(fragen_[1], LoadString(1062));
  EXPECT_DOUBLE_EQ(S(1)->m_Dh.m_dWert, 0.25);
  EXPECT_DOUBLE_EQ(S(0)->m_Dh.m_dWert, 0.2);
  EXPECT_DOUBLE_EQ(S(0)->m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert, 0.02);
}

// A document with a question sink of its own asks both questions there, in order, and the hook
// hears nothing; the sink's answers decide as the hook's would.
TEST_F(TakeOverTest, QuestionsGoToTheDocumentsQuestionSink) {
  Vorbereiten();
  kopie_.m_Dh.m_dWert = 0.25;
  kopie_.m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert = 0.04;
  std::vector<std::string> gefragt;
  doc_->SetQuestionSink([&](const std::string& t, unsigned typ) {
    gefragt.push_back(t);
    // The mask strips other flags, such as an icon, so only the button set is compared.
    EXPECT_EQ(typ & MB_TYPEMASK, MB_YESNO);
    return t == LoadString(1061);  // yes to the cross-section, no to the construction
  });
  doc_->UebernehmeSchornDialog(*S(1), kopie_);
  EXPECT_TRUE(fragen_.empty());
  EXPECT_EQ(gefragt, (std::vector<std::string>{LoadString(1061), LoadString(1062)}));
  EXPECT_DOUBLE_EQ(S(0)->m_Dh.m_dWert, 0.25);
  EXPECT_DOUBLE_EQ(S(2)->m_Dh.m_dWert, 0.25);
  EXPECT_DOUBLE_EQ(S(0)->m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert, 0.02);
}

TEST_F(TakeOverTest, RestrictivePresetCopiesWithoutAsking) {
  Vorbereiten();
  // With the preset on, the new diameter reaches the other sections without a question. TearDown
  // puts the earlier preset back.
  CZenthorDoc::SetEinschraenkung(1);
  kopie_.m_Dh.m_dWert = 0.3;
  doc_->UebernehmeSchornDialog(*S(1), kopie_);
  EXPECT_TRUE(fragen_.empty());
  EXPECT_DOUBLE_EQ(S(0)->m_Dh.m_dWert, 0.3);
}

TEST_F(TakeOverTest, ChangedConstructionAskedUnlessPartlyInAShaft) {
  Vorbereiten();
  kopie_.m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert = 0.04;
  antwort_ = IDYES;
  doc_->UebernehmeSchornDialog(*S(1), kopie_);
  ASSERT_EQ(fragen_.size(), 1u);
  EXPECT_EQ(fragen_[0], LoadString(1062));
  EXPECT_DOUBLE_EQ(S(2)->m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert, 0.04);

  fragen_.clear();
  doc_->m_AufBau.SetAnordnung(0x10000210);
  // S(1) now holds 0.04 from the first take-over, so the copy is renewed and changed to 0.06. The
  // construction really differs, and the silence comes from the arrangement set above.
  kopie_ = *S(1);
  kopie_.m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert = 0.06;
  doc_->UebernehmeSchornDialog(*S(1), kopie_);
  EXPECT_TRUE(fragen_.empty());
}

TEST_F(TakeOverTest, UnchangedSectionAsksNothing) {
  Vorbereiten();
  // False means nothing was taken over, and the document stays unmodified, so merely confirming
  // the page does not call for saving.
  EXPECT_FALSE(doc_->UebernehmeSchornDialog(*S(1), kopie_));
  EXPECT_TRUE(fragen_.empty());
  EXPECT_FALSE(doc_->IsModified());
}

}  // namespace
