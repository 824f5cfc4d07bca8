#include "tender/model/tender_document.h"

#include "foundation/strings.h"
#include "tender/model/application.h"
#include "tender/model/value_setup.h"

CVELKDoc::CVELKDoc() {
  using namespace velk;
  InitProzent(Projektrabatt, 1163, 30, 0.0, 100.0);
  Projektrabatt.m_nGrenzMeldung = kMeldungRabatt;
  InitZahl(MwstSatz, 1081, 32, 0x600, 0.0, 100.0, kMeldungRabatt);
  InitProzent(Teuerungszuschlag, 0, 0);
  InitText(Waehrung, 1069, 31);
  for (CWDouble* geld : {&RabattBetrag, &FolgerabattBetrag, &PreisSumme, &GesPreis, &GesPreisBrutto,
                         &ListensummeGesamt, &GesNettoDM, &GesNettoEUR}) {
    InitGeld(*geld, 0, 0);
  }
  InitProzent(Folgerabatt, 0, 0, 0.0, 100.0);
  CVELKApp* app = CVELKApp::Get();
  Waehrung.m_strWert = app ? app->m_strWaehrung1 : LoadString(16);
  if (app) app->m_pDoc = this;
}

CVELKDoc::~CVELKDoc() {
  DeleteAbschnitte();
  CVELKApp* app = CVELKApp::Get();
  if (app && app->m_pDoc == this) {
    app->m_pDoc = nullptr;
    app->m_pAktAbschnitt = nullptr;
    app->m_pAktArtikel = nullptr;
  }
}

void CVELKDoc::DeleteAbschnitte() {
  AktAbschnitt = nullptr;
  AktArtikel = nullptr;
  if (CVELKApp* app = CVELKApp::Get(); app && app->m_pDoc == this) {
    app->m_pAktAbschnitt = nullptr;
    app->m_pAktArtikel = nullptr;
  }
  Abschnitte.clear();
}

void CVELKDoc::BerechneSummen() {
  for (const auto& a : Abschnitte) a->GetSumme();
}
