// The fixture of the shell's GUI tests: a program folder of its own with the build's tables and the
// sample document, and an application object with windows whose main frame is up.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/calc_document.h"
#include "foundation/quarn_base.h"
#include "shell/core/main_view_control.h"
#include "shell/ui/gui_app.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/main_view.h"
#include "tests/app/app_test_support.h"
#include "tests/support/gui/gui_test.h"

// While it lives the program has input pages to open (a master-dialog service that makes none):
// the schematic's elements then invite a click. Without them the view says nothing over an element.
class MitEingabeseiten {
 public:
  MitEingabeseiten() {
    hauptansicht::CAnsichtsDienste dienste = hauptansicht::GetAnsichtsDienste();
    dienste.erzeugeMaster = [](CZenthorDoc&) { return std::unique_ptr<hauptansicht::CMasterSteuerung>(); };
    vorher_ = hauptansicht::SetAnsichtsDienste(std::move(dienste));
  }
  ~MitEingabeseiten() { hauptansicht::SetAnsichtsDienste(std::move(vorher_)); }
  MitEingabeseiten(const MitEingabeseiten&) = delete;
  MitEingabeseiten& operator=(const MitEingabeseiten&) = delete;

 private:
  hauptansicht::CAnsichtsDienste vorher_;
};

class ShellGuiTest : public apptest::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The fixture's recorder would swallow unexpected boxes: GUI tests answer boxes explicitly.
    SetMessageBoxHandler(previous_);
    apptest::KopiereBeispiel(prog_);
    beispiel_ = prog_ + "/Beispiel.JX1";
    app_ = std::make_unique<CZenthorGuiApp>();
    app_->SetProfileFile();
    ASSERT_TRUE(app_->OeffneDatenbank());
    app_->LadeBrennstoffe();
    ASSERT_TRUE(app_->CreateMainFrame());
    app_->ShowMainWindow(CKommandoAuftrag::Fenster::Normal);
  }
  void TearDown() override {
    app_.reset();
    guitest::Verarbeite();
    ProgramFolderTest::TearDown();
  }

  // Opens a document into its window, sized 1000 x 750, and answers its main view; with
  // `zeichnen` the view has painted once before it is answered.
  CZenthorView* OeffneAnsicht(const std::string& pfad, bool zeichnen = true) {
    std::string fehler;
    CZenthorDoc* doc = app_->OpenDocumentFile(pfad, &fehler);
    EXPECT_NE(doc, nullptr) << fehler;
    if (doc == nullptr) return nullptr;
    guitest::Verarbeite();
    CZenthorView* v = CZenthorView::AnsichtVon(doc);
    EXPECT_NE(v, nullptr);
    if (v != nullptr) {
      v->GetParent()->GetParent()->SetSize(1000, 750);
      guitest::WarteBis([&] { return v->GetClientSize().GetWidth() > 100; });
      if (zeichnen) v->ZeichneSofort();
    }
    return v;
  }

  // The first chimney section the main view drew with its input module (null when none).
  static const CNavigate* ErsterSchornstein(const CZenthorDoc& doc) {
    const CNavigate* schorn = nullptr;
    if (doc.m_pNavigator == nullptr) return nullptr;
    doc.m_pNavigator->FuerAlle([&](const CNavigate& k) {
      if (schorn == nullptr && k.m_nTyp == CNavigate::TYP_SCHORN && !k.m_rcHit.IstLeer() &&
          dynamic_cast<CQUARNBase*>(k.m_pModul) != nullptr)
        schorn = &k;
    });
    return schorn;
  }

  std::unique_ptr<CZenthorGuiApp> app_;
  std::string beispiel_;
};
