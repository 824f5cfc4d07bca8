// Take-over of the records that their input pages edit as copies: the project, the basic data
// and the chimney top with its outlet. The pages themselves belong to the user interface; these
// operations are what happens to the document when the user accepts them.
#include <memory>

#include "document/calc_document.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"

bool CZenthorDoc::UebernehmeProjektDialog(const CProjekt& kopie) {
  const bool geaendert = m_Projekt != kopie;
  if (geaendert) SetModifiedFlag(true);
  m_Projekt = kopie;
  m_Projekt.m_nEingabeStatus =
      m_Projekt.fnPlausi(nullptr, nullptr) != 0 ? CQUARNBase::EINGABE_FEHLER : CQUARNBase::EINGABE_BESTAETIGT;
  // An unnamed document is named after its project in the documents' folder, so that the first
  // save offers that name.
  if (GetPathName().empty()) {
    SetPathName(GetStandardPfad(DokumentOrdner()));
  }
  if (m_Projekt.m_nEingabeStatus == CQUARNBase::EINGABE_BESTAETIGT)
    m_AufBau.GetGrunddaten().UebernehmeProjektHoehe(m_Projekt.m_dHoeheStandort, m_Projekt.m_dHoeheEmpfaenger);
  return geaendert;
}

bool CZenthorDoc::UebernehmeGrunddatenDialog(const CGrunddaten& kopie) {
  const bool geaendert = m_AufBau.GetGrunddaten().UebernehmeKopie(kopie);
  if (geaendert) SetModifiedFlag(true);
  return geaendert;
}

bool CZenthorDoc::UebernehmeSKopfDialog(const CSKopf& kopf, const CMuendung& muendung) {
  const bool geaendert = m_SKopf.UebernehmeKopie(kopf, muendung);
  if (geaendert) SetModifiedFlag(true);
  return geaendert;
}

std::unique_ptr<CGrunddaten> CZenthorDoc::BearbeiteGrunddaten() {
  CGrunddaten& g = m_AufBau.GetGrunddaten();
  g.UebernehmeProjektHoehe(m_Projekt.m_dHoeheStandort, m_Projekt.m_dHoeheEmpfaenger);
  return std::make_unique<CGrunddaten>(g);
}
